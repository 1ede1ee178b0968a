#pragma once

#include "engine/scene/world.h"
#include "engine/ui/pointer_handler.h"

namespace scrapline {

// Turns each frame's input into the calls that pointer_handler.h describes, before any component updates. The first
// canvas starts it.
class EventSystem : public FrameSystem {
 public:
  void BeginFrame() override;

 private:
  using Step = void (PointerHandler::*)(const PointerEvent&);

  void Press();
  void Follow();
  void Release();
  void Turn(float notches) const;
  void MoveOver(GameObject* object);
  void Send(const Handle<GameObject>& object, Step step) const;

  PointerEvent pointer_;
  bool down_ = false;
  bool dragging_ = false;
  Handle<GameObject> pressed_;
  Handle<GameObject> entered_;
  Handle<GameObject> grabbed_;
};

}  // namespace scrapline
