#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/seconds.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"

namespace scrapline {

struct ShakePreset {
  Vec2 strength{0.25F, 0.25F};  // the widest swing, in world units
  Seconds duration = 400ms;
  float swingsPerSecond = 22;
};

// Looks at the world from its object's position; how much it sees is up to the `Screen`. The picture is that of the
// main camera, the oldest enabled one, and is centred on the origin while there is none.
class Camera : public Component {
 public:
  static constexpr Color kDefaultBackground = Color::Hex(0x1d2547);
  static constexpr Color kDefaultSideBarsTint = Color::Hex(0x34374c);

  // Null when no camera is enabled.
  static Camera* Main();

  // These hold with or without a main camera, and take no notice of a shake.
  static Rect MainView();
  static Vec2 ScreenToWorld(Vec2 screenPoint);
  static Vec2 WorldToScreen(Vec2 world);

  // Half the height of the view, in world units.
  float OrthographicSize() const { return Screen::Get().ViewSize().y / 2; }
  // Width over height.
  float Aspect() const { return Screen::Get().Size().x / Screen::Get().Size().y; }
  Rect View() const;

  // Shakes the picture, on real time so that a pause never leaves it askew; the camera's position stays. An unknown
  // preset throws.
  void Shake(const std::string& presetName) { Shake(shakePresets.at(presetName)); }
  void Shake(const ShakePreset& preset);
  Vec2 ShakeOffset() const;

  std::map<std::string, ShakePreset> shakePresets;
  Color backgroundColor = kDefaultBackground;
  // What fills the bars beside (or above and below) a picture that does not fill the window: this picture, grown
  // to cover the whole window around the middle and tinted, so that the scene's backdrop carries on there, quiet
  // and dark. None leaves the bars black.
  SpriteRef sideBars;
  Color sideBarsTint = kDefaultSideBarsTint;
  // False for a camera that outlives scenes and only serves the UI, so that it never stands in for a scene's own.
  bool mayBeMain = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct RunningShake {
    ShakePreset preset;
    Seconds age{};
    float phase = 0;
  };

  std::vector<RunningShake> shakes_;
};

}  // namespace scrapline
