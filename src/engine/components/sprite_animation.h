#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace scrapline {

class Animator;
class Image;
class SpriteRenderer;

enum class RendererType { Sprite, UI };

struct AniSpriteInfo {
  float frameTime = 0.1F;  // seconds
  float sectionTime = 0;   // when the frame ends, from the animation's start; set by `Init`
  SpriteRef sprite;
};

struct AnimationInfo {
  std::string aniName = "idle";
  std::string nextAniName;  // follows when this one does not loop
  bool loop = true;
  std::vector<AniSpriteInfo> list;
  float TotalPlayTime = 0;  // set by `Init`
};

// Plays named lists of sprites on a sprite renderer or a UI image, on game time. Of two animations with one name the
// first counts.
class SpriteAnimation : public Component {
 public:
  // Works out the times; needed again after `infos` has been changed by hand.
  void Init();

  // An unknown name keeps the animation and its frame, and restarts the clock.
  void Play(std::string_view aniName);
  // Moves on by at most one frame. With a callback, the end of a pass calls that and stops playing.
  void PlayFrame(float timeDelta, const std::function<void()>& OnLoopComplete = {});
  // Stops, leaving what is displayed.
  void StopFirstSprite(std::string_view aniName);

  // Plays "Idle_2" alone, or goes back to "Idle_1" with its random breaks.
  void SetFever(bool value);
  // Takes effect when the component is next enabled.
  void SetForceAniName(std::string aniName);
  // Plays the state "Show" of the object's animator, if it has one.
  void ShowAni() const;

  // Appends frames of 0.1 s.
  void SetSprite(std::string_view aniName, std::span<const SpriteRef> sprites);
  std::string GetFirstAniName() const { return infos.empty() ? "" : infos.front().aniName; }
  // An unknown name throws.
  float GetAniPlayTime(std::string_view aniName) const;
  bool IsUiMode() const { return rendererType == RendererType::UI; }
  Handle<SpriteRenderer> GetSpriteRenderer() const { return spriteRenderer; }

  // Despite its name, waits half a second of real time.
  Task<> WaitOneFrame(std::function<void()> callback);

  RendererType rendererType = RendererType::Sprite;
  Handle<SpriteRenderer> spriteRenderer;
  Handle<Image> uiImg;
  bool UINativeSize = true;  // whether the image takes the size of an animation's first sprite
  std::vector<AnimationInfo> infos;
  std::string OnAwakePlayAniName;  // played whenever the component is enabled
  bool IsRandomPlayer = true;      // whether a loop may break into "Idle_2"
  // After each change of frame, but not for the first frame that `Play` shows.
  std::function<void(const SpriteRef&)> OnChangeSprite;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  std::optional<std::size_t> IndexOf(std::string_view aniName) const;
  void EndPass(const AnimationInfo& info, const std::function<void()>& OnLoopComplete);
  void ChangeFrame(const AniSpriteInfo& frame);
  void Display(const AniSpriteInfo& frame);
  void FitImageToSprite() const;

  std::size_t playListSpriteIdx = 0;
  float deltaTime = 0;                 // seconds played of this pass
  std::optional<std::size_t> curInfo;  // an index, since `infos` may grow
  std::optional<AniSpriteInfo> curSpriteInfo;
  bool isPlay = false;
  Handle<Animator> managerAni;
};

}  // namespace scrapline
