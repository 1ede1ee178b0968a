/*
 * Plays a list of tween steps, one after another, on its own object. CreateSeq turns the list into
 * one sequence held in `seq`, and each step adds its delay, its tween and its callback. Awake
 * notes the colour and scale that OnDisable later puts back. Pause rewinds the sequence and drops
 * it, while KillSeq drops it where it stands; the other methods differ mainly in which of the two
 * they go through.
 */
#include "shell/effects/do_tween_script_component.h"

#include "engine/drawing/sprite_renderer.h"
#include "engine/tween/moves.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"

namespace scrapline {
namespace {

using Type = DoTweenInfo::Type;

// An image wins over a text when the object has both. Sprite renderers are not covered, so their
// colour is not noted or put back.
Graphic* ColouredGraphic(const GameObject& object) {
  if (auto* image = object.GetComponent<Image>()) return image;
  return object.GetComponent<Text>();
}

// The first component found is the only one faded, in the order image, sprite renderer, text,
// canvas group.
std::optional<Tween> FadeOf(const GameObject& object, float to, Seconds length) {
  if (auto* image = object.GetComponent<Image>()) return Fade(*image, to, length);
  if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
    const auto get = [renderer] { return renderer->color.a; };
    const auto set = [renderer](float alpha) { renderer->color.a = alpha; };
    return TweenTo(renderer, get, set, to, length);
  }
  if (auto* text = object.GetComponent<Text>()) return Fade(*text, to, length);
  if (auto* group = object.GetComponent<CanvasGroup>()) return Fade(*group, to, length);
  return std::nullopt;
}

// None for a step that has nothing to animate.
std::optional<Tween> TweenOf(GameObject& object, const DoTweenInfo& step) {
  const Seconds length(step.Duration);
  const Vec2 to{step.To.x, step.To.y};
  // clang-format off
  switch (step.TweenType) {
    case Type::Position:      return Move(object, to, length);
    case Type::LocalPosition: return LocalMove(object, to, length);
    case Type::Alpha:         return FadeOf(object, step.Value, length);
    case Type::MoveY:         return MoveY(object, step.Value, length);
    case Type::MoveX:         return MoveX(object, step.Value, length);
    case Type::LocalMoveY:    return LocalMoveY(object, step.Value, length);
    case Type::LocalMoveX:    return LocalMoveX(object, step.Value, length);
    case Type::Scale:         return Scale(object, to, length);
    case Type::ScaleY:        return ScaleY(object, step.Value, length);
    case Type::ScaleX:        return ScaleX(object, step.Value, length);
    // Turns about z only; the other two parts of `To` are not read.
    case Type::Rotation:      return Rotate(object, step.To.z, length);
    case Type::LocalRotation: return LocalRotate(object, step.To.z, length);
    default:                  return std::nullopt;
  }
  // clang-format on
}

}  // namespace

void DoTweenScriptComponent::Awake() {
  if (const Graphic* graphic = ColouredGraphic(Object())) originColor = graphic->color;
  originScale = Object().LocalScale();
}

void DoTweenScriptComponent::OnEnable() {
  if (OnEnablePlay || AutoPlay) Play();
}

// The rewind comes first, so that nothing animates the object any more when its colour and scale
// are put back.
void DoTweenScriptComponent::OnDisable() {
  Pause();
  Graphic* graphic = ColouredGraphic(Object());
  if (graphic && originColor) graphic->color = *originColor;
  Object().SetLocalScale(originScale);
}

Sequence DoTweenScriptComponent::CreateSeq() {
  // An earlier sequence is rewound before the new one is made, so a replay starts from the old
  // starting values and not from halfway.
  Pause();
  const Sequence sequence = seq.emplace(this);
  sequence.SetTiming(IgnoreTimeScale ? Timing::Real : Timing::Game);
  for (std::size_t index = 0; index < Tweens.size(); ++index) AppendStep(sequence, index);
  // An empty list is left out, as there is nothing to repeat.
  if (!Tweens.empty() && LoopType != Loop::Once) {
    sequence.SetLoops(kLoopForever, LoopType == Loop::Yoyo ? LoopMode::Yoyo : LoopMode::Restart);
  }
  return sequence;
}

void DoTweenScriptComponent::AppendStep(const Sequence& sequence, std::size_t index) {
  const DoTweenInfo& step = Tweens[index];
  // The step is looked up again when the callback fires. A captured reference could dangle if the
  // list had grown in the meantime.
  const auto raise = [this, index] { Tweens.at(index).Callback.Emit(); };
  if (step.TweenType == Type::DelayCallback) {
    // The callback sits between the two waits: with a delay of 0.5 and a duration of 1 it fires at
    // 0.5 and the step ends at 1.5. For a tween step the same numbers make it fire at 1.5, at the
    // end.
    sequence.AppendInterval(Seconds(step.Delay)).AppendCallback(raise).AppendInterval(Seconds(step.Duration));
  } else if (const std::optional<Tween> tween = TweenOf(Object(), step)) {
    const Tween eased = step.customGraph ? tween->SetEase(step.customCurve) : tween->SetEase(step.EaseType);
    sequence.AppendInterval(Seconds(step.Delay)).Append(eased).AppendCallback(raise);
  }
}

Sequence DoTweenScriptComponent::GetSequence() {
  // Killing first leaves CreateSeq nothing to rewind, so the new sequence starts from the object's
  // present state.
  KillSeq();
  return CreateSeq();
}

void DoTweenScriptComponent::SetId(std::string id) const {
  if (seq) seq->SetId(std::move(id));
}

void DoTweenScriptComponent::AddCallback(std::function<void()> callback) {
  // With a sequence, the callback joins only that one and is lost when it is replaced. Without
  // one, it is tied to the last step and so fires in each sequence built later; this needs at
  // least one step.
  if (seq) {
    seq->AppendCallback(std::move(callback));
  } else {
    Tweens.at(Tweens.size() - 1).Callback.Connect(this, std::move(callback));
  }
}

// Nothing is left to resume afterwards; playing on means building a new sequence.
void DoTweenScriptComponent::Pause() {
  if (seq) seq->Rewind();
  KillSeq();
}

void DoTweenScriptComponent::ReverseInit() {
  CreateSeq();
  Pause();
}

void DoTweenScriptComponent::Reset() {
  if (seq) {
    OnDisable();
  } else {
    // This is the sequence's own Pause, not the method above: the new sequence stays in `seq`,
    // ready but not running.
    CreateSeq().Pause();
  }
}

void DoTweenScriptComponent::KillSeq() {
  if (seq) seq->Kill();
  // Emptied as well as killed, because the other methods take a filled `seq` to mean a usable
  // sequence.
  seq.reset();
}

}  // namespace scrapline
