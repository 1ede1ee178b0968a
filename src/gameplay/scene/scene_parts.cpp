/*
 * Finds world sprites and numbered frames by name, and gives the scene builders pictures and
 * endless animations to hang on their objects.
 */
#include "gameplay/scene/scene_parts.h"

#include <fmt/core.h>

#include "engine/assets/asset_store.h"

namespace scrapline {

SpriteRef WorldSprite(std::string_view name) { return FindSprite("Atlas_World", name); }

std::vector<SpriteRef> WorldFrames(std::string_view name, int count) {
  std::vector<SpriteRef> frames;
  for (int frame = 0; frame < count; ++frame) frames.push_back(WorldSprite(fmt::format("{}_{}", name, frame)));
  return frames;
}

const SpriteRef& FrameAt(const std::vector<SpriteRef>& frames, float time) {
  // The remainder wraps the end round to the start: of six frames, time 0.5 shows frame 3, and
  // time 1 gives 6, hence frame 0. The list must not be empty.
  return frames.at(static_cast<std::size_t>(time * static_cast<float>(frames.size())) % frames.size());
}

SpriteRenderer& AddPicture(GameObject& parent, const SpriteRef& sprite, Vec2 position, int order) {
  GameObject& picture = parent.AddChild(sprite ? sprite->name : "Picture");
  picture.SetLocalPosition(position);
  return picture.AddComponent<SpriteRenderer>(sprite, order);
}

AnimationState& AddLoop(GameObject& object, Seconds period, Timing timing) {
  auto& animator = object.AddComponent<Animator>(timing);
  animator.defaultState = "Loop";
  return animator.State("Loop", period).Loop();
}

}  // namespace scrapline
