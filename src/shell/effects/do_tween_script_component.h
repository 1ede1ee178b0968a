#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tasks/signal.h"
#include "engine/tween/tween.h"

namespace scrapline {

// One step: it waits `Delay`, tweens from wherever the object then is over `Duration`, and raises `Callback`.
struct DoTweenInfo {
  // `DelayCallback` tweens nothing, and raises `Callback` between its two waits.
  enum class Type {
    Position,
    LocalPosition,
    Alpha,  // of the first that the object has of image, sprite renderer, text and canvas group
    MoveY,
    MoveX,
    DelayCallback,
    LocalMoveY,
    LocalMoveX,
    Scale,
    ScaleY,
    ScaleX,
    Rotation,
    LocalRotation
  };

  // Positions and scales use x and y; rotations use z, in degrees.
  struct Target {
    float x = 0;
    float y = 0;
    float z = 0;
  };

  Type TweenType = Type::Position;
  float Value = 0;  // the end of a one-axis or alpha step
  Target To;
  float Duration = 0;  // seconds
  float Delay = 0;
  Ease EaseType = Ease::OutQuad;
  bool customGraph = false;  // whether `customCurve` takes the place of `EaseType`
  Curve customCurve;
  Signal<> Callback;
};

// A small animation of its own object, described as steps that run one after another. By default it plays whenever the
// object becomes active; deactivation rewinds it, and puts back the colour and scale that the object woke with.
class DoTweenScriptComponent : public Component {
 public:
  enum class Loop { Once, Restart, Yoyo };

  // Rewinds and replaces the present sequence. Like any tween, the new one runs unless it is paused.
  Sequence CreateSeq();
  // The same without the rewind.
  Sequence GetSequence();

  void Play() { CreateSeq().Play(); }
  void Play(std::string id) { CreateSeq().SetId(std::move(id)).Play(); }
  void PlayWithCallback(std::function<void()> callback) { CreateSeq().AppendCallback(std::move(callback)).Play(); }
  void SetId(std::string id) const;
  // At the end of the present sequence; with none, it listens to the last step, which must exist.
  void AddCallback(std::function<void()> callback);

  // Rewinds and drops the sequence; it cannot be resumed.
  void Pause();
  void ReverseInit();
  // Does what deactivation does; with no sequence, readies a paused one.
  void Reset();
  // Sequences are built as they are played, so there is nothing to prepare.
  void InitSequence() const {}

  bool isPlaying() const { return seq && seq->IsPlaying(); }
  DoTweenInfo::Target LastValue() const { return Tweens.at(Tweens.size() - 1).To; }

  std::vector<DoTweenInfo> Tweens;
  Loop LoopType = Loop::Once;
  bool AutoPlay = true;
  bool OnEnablePlay = false;
  bool IgnoreTimeScale = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { KillSeq(); }

  void AppendStep(const Sequence& sequence, std::size_t index);
  void KillSeq();

  std::optional<Sequence> seq;
  std::optional<Color> originColor;
  Vec2 originScale{1, 1};
};

}  // namespace scrapline
