#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "screens/lobby/stage/stage_object_parts.h"

namespace scrapline {

// A chapter's last block brings the next robot at once. This lies over that one and shows the finished robot, until
// the rewards have been seen and it takes off. It is only a picture: touches pass through.
class RobotSendOff : public Component {
 public:
  Task<> Play(int chapter);

  Handle<Image> backdrop;
  Handle<Text> headline;
  std::vector<Handle<StageObjectParts>> parts;
  Handle<Animator> animator;  // with the states "Stand" and "TakeOff"
};

}  // namespace scrapline
