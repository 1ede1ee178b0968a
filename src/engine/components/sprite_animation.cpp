/*
 * Steps through the frames of the current animation on a clock that counts the seconds of one
 * pass. Update drives PlayFrame, which changes frames as their ends go by and hands over to
 * EndPass once the whole time is up; that stops, follows on or starts again. Init has to fill in
 * the frame ends first, which Awake sees to.
 */
#include "engine/components/sprite_animation.h"

#include <algorithm>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/tasks/waits.h"
#include "engine/ui/image.h"

namespace scrapline {
namespace {

constexpr std::string_view kIdle = "Idle_1";
constexpr std::string_view kSecondIdle = "Idle_2";
constexpr int kSecondIdlePercent = 15;

}  // namespace

void SpriteAnimation::Awake() {
  managerAni = Object().GetComponent<Animator>();
  Init();
}

void SpriteAnimation::OnEnable() {
  Play(OnAwakePlayAniName);
  isPlay = true;
}

void SpriteAnimation::Update() { PlayFrame(Time::Delta()); }

// Counts from 0 again, so it can be repeated: three frames of 0.1 s end at 0.1, 0.2 and 0.3, the
// last being the total.
void SpriteAnimation::Init() {
  for (AnimationInfo& info : infos) {
    info.TotalPlayTime = 0;
    for (AniSpriteInfo& frame : info.list) {
      info.TotalPlayTime += frame.frameTime;
      frame.sectionTime = info.TotalPlayTime;
    }
  }
}

void SpriteAnimation::Play(std::string_view aniName) {
  if (const auto index = IndexOf(aniName)) {
    curInfo = index;
    if (!infos[*index].list.empty()) {
      Display(infos[*index].list.front());
      FitImageToSprite();
    }
  }
  playListSpriteIdx = 0;
  deltaTime = 0;
  isPlay = curSpriteInfo.has_value();
}

void SpriteAnimation::PlayFrame(float timeDelta, const std::function<void()>& OnLoopComplete) {
  if (!isPlay) return;
  if (curInfo) {
    const AnimationInfo& info = infos.at(*curInfo);
    // The clock is checked before it moves, so time shows its effect one call later: with steps of
    // 0.06 s, a first frame of 0.1 s gives way on the third call, at 0.12.
    if (deltaTime > info.TotalPlayTime) return EndPass(info, OnLoopComplete);
    if (deltaTime > curSpriteInfo.value().sectionTime) {
      if (++playListSpriteIdx >= info.list.size()) return;
      ChangeFrame(info.list[playListSpriteIdx]);
    }
  }
  deltaTime += timeDelta;
}

void SpriteAnimation::EndPass(const AnimationInfo& info, const std::function<void()>& OnLoopComplete) {
  if (OnLoopComplete) {
    OnLoopComplete();
    isPlay = false;
  } else if (!info.loop) {
    // With nothing to follow, the last frame stays, and later calls end up here again with the
    // clock standing still.
    if (!info.nextAniName.empty()) Play(info.nextAniName);
  } else if (IsRandomPlayer && IndexOf(kSecondIdle) && Random::Cosmetic().Int(0, 100) < kSecondIdlePercent) {
    Play(kSecondIdle);
  } else {
    playListSpriteIdx = 0;
    // Keeps what ran over: 0.32 s into a pass of 0.3 s, the next begins at 0.02 s. Done before
    // ChangeFrame, whose listener may call Play and set the clock to 0.
    deltaTime -= info.TotalPlayTime;
    ChangeFrame(info.list.at(0));
  }
}

void SpriteAnimation::StopFirstSprite(std::string_view aniName) {
  const auto index = IndexOf(aniName);
  if (index && !infos[*index].list.empty()) curSpriteInfo = infos[*index].list.front();
  // Without a current animation PlayFrame only lets the clock run, until Play is given a known
  // name.
  curInfo.reset();
}

void SpriteAnimation::SetFever(bool value) {
  OnAwakePlayAniName = value ? kSecondIdle : kIdle;
  IsRandomPlayer = !value;
  Play(OnAwakePlayAniName);
}

void SpriteAnimation::SetForceAniName(std::string aniName) {
  OnAwakePlayAniName = std::move(aniName);
  IsRandomPlayer = false;
}

void SpriteAnimation::ShowAni() const {
  if (managerAni) managerAni->Play("Show");
}

void SpriteAnimation::SetSprite(std::string_view aniName, std::span<const SpriteRef> sprites) {
  if (const auto index = IndexOf(aniName)) {
    for (const SpriteRef& sprite : sprites) infos[*index].list.push_back({.sprite = sprite});
  }
  Init();
}

float SpriteAnimation::GetAniPlayTime(std::string_view aniName) const {
  const auto index = IndexOf(aniName);
  if (!index) throw std::out_of_range("no sprite animation is named " + std::string(aniName));
  float total = 0;
  for (const AniSpriteInfo& frame : infos[*index].list) total += frame.frameTime;
  return total;
}

Task<> SpriteAnimation::WaitOneFrame(std::function<void()> callback) {
  co_await DelayReal(500ms);
  if (callback) callback();
}

std::optional<std::size_t> SpriteAnimation::IndexOf(std::string_view aniName) const {
  const auto found = std::ranges::find(infos, aniName, &AnimationInfo::aniName);
  if (found == infos.end()) return std::nullopt;
  return found - infos.begin();
}

void SpriteAnimation::ChangeFrame(const AniSpriteInfo& frame) {
  Display(frame);
  // Through copies, since the listener may replace itself or add frames.
  if (const auto listener = OnChangeSprite) listener(SpriteRef(frame.sprite));
}

void SpriteAnimation::Display(const AniSpriteInfo& frame) {
  // A copy, so it outlives changes to `infos`; new times from Init reach the frame on show only
  // when it is next displayed.
  curSpriteInfo = frame;
  if (IsUiMode() && uiImg) uiImg->sprite = frame.sprite;
  if (!IsUiMode() && spriteRenderer) spriteRenderer->sprite = frame.sprite;
}

// Puts the sprite's pivot on the image's anchor point.
void SpriteAnimation::FitImageToSprite() const {
  if (!IsUiMode() || !uiImg || !uiImg->sprite) return;
  // Before the size is read, since the pivot is worked out as a share of it.
  if (UINativeSize) uiImg->SetNativeSize();
  RectTransform& rect = uiImg->Transform();
  // A pivot of 0.5 on a sprite 80 wide is 40, which is 0.5 of a rectangle 80 wide but 0.25 of one
  // 160 wide.
  const Vec2 pivot = uiImg->sprite->pivot * uiImg->sprite->size;
  const Vec2 size = rect.Size();
  if (size.x > 0 && size.y > 0) rect.SetPivot({pivot.x / size.x, pivot.y / size.y});
  rect.SetAnchoredPosition({});
}

}  // namespace scrapline
