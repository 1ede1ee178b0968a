/*
 * Turns chapter and stage numbers into the keys of atlas sprites and translated names, and keeps
 * nothing between calls.
 */
#include "screens/lobby/stage/robot_pictures.h"

#include "base/format.h"
#include "engine/assets/asset_store.h"
#include "engine/localisation/localisation.h"

namespace scrapline::robot_pictures {
namespace {

constexpr int kRobots = 3;

// The second remainder keeps negative chapters in range: -1 gives -1, then 2. Chapter 4 gives 1.
int RobotOf(int chapter) { return (chapter % kRobots + kRobots) % kRobots; }

}  // namespace

SpriteRef Part(int chapter, int stage) {
  return FindSprite("Atlas_Lobby", Format("robot_{0}_{1}", RobotOf(chapter), stage % kParts));
}

SpriteRef Backdrop(int chapter) { return FindSprite("Atlas_Backdrop", Format("stage_{0}", RobotOf(chapter))); }

std::string Name(int chapter) { return Translate(Format("Desc/Robot_{0}", RobotOf(chapter))); }

}  // namespace scrapline::robot_pictures
