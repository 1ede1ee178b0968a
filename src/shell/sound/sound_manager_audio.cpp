/*
 * Gives one clip a voice and takes it through play, fade, pause and removal. Play starts the voice
 * at once, through Fadein, or, for music that replaces sounding music, through MusicTransition,
 * where the old entry fades out while the new one fades in. RunFade does the stepping for both
 * directions. The running fade sits in transitionToken_ and the delayed removal in playingToken_;
 * each is cancelled before a new one is started, so that two never work on the same voice.
 */
#include "shell/sound/sound_manager_audio.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/waits.h"
#include "shell/sound/async_sound_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kFadeStep = 50ms;

// Returns the getter, not its value, so that FullVolume sees later changes to the group's volume.
// OneTime has no group of its own and counts as 1.
std::function<float()> VolumeGroupOf(SoundManagerType type) {
  switch (type) {
    case SoundManagerType::Effect:
      return AsyncSoundManager::MainEffectVolume;
    case SoundManagerType::Fx:
      return AsyncSoundManager::MainFxVolume;
    case SoundManagerType::Music:
      return AsyncSoundManager::MainMusicVolume;
    case SoundManagerType::OneTime:
      return [] { return 1.f; };
  }
  LogError("{} is unknown.", EnumName(type));
  return nullptr;
}

}  // namespace

// The clip must not be null, since its length is read here. It is read through audioClip_, which
// is declared first and so already holds the clip that was moved out of the parameter.
SoundManagerAudio::SoundManagerAudio(AudioClipPtr audioClip, float volume, bool loop, bool doNotDestroy,
                                     SoundManagerType type, AudioMixerGroupPtr mixer)
    : audioClip_(std::move(audioClip)),
      doNotDestroy_(doNotDestroy),
      duration_(static_cast<float>(audioClip_->length.count())),
      mainVolumeGroup_(VolumeGroupOf(type)),
      mixer_(std::move(mixer)),
      type_(type),
      loop_(loop),
      volume_(std::clamp(volume, 0.f, 1.f)) {}

void SoundManagerAudio::SetVolume(float volume) {
  if (!audioSource_) return;
  volume_ = volume;
  audioSource_->SetVolume(FullVolume());
}

void SoundManagerAudio::SetLoop(bool loop) {
  if (!audioSource_) return;
  loop_ = loop;
  audioSource_->SetLoop(loop);
}

// Volume and loop live in this entry, so a voice made anew after a removal gets them back. Inside
// the class this method's name hides the type's, hence the qualified name.
AudioSource& SoundManagerAudio::AudioSource() {
  if (!audioSource_) {
    audioSource_ = AsyncSoundManager::Host().AddComponent<scrapline::AudioSource>(audioClip_, mixer_);
    audioSource_->SetVolume(FullVolume());
    audioSource_->SetLoop(loop_);
  }
  return *audioSource_;
}

void SoundManagerAudio::Play(float fadeinTime) {
  transitionToken_.Cancel();
  // No fade outlasts the clip: 10 seconds asked of a 4-second clip become 4.
  fadeinTime = std::clamp(fadeinTime, 0.f, duration_);
  if (type_ == SoundManagerType::Music && CrossFadeFromCurrentMusic(fadeinTime)) return;

  if (fadeinTime > 0) {
    Fadein(fadeinTime);
  } else {
    AudioSource().SetVolume(FullVolume());  // A fade that was cut short has left it lower.
    AudioSource().Play();
  }
  // A looping clip has no end to wait for, so its voice stays until Stop.
  if (!doNotDestroy_ && !loop_) DestroyAudioSourceAsync();
}

// Makes this the current music. False when nothing else was sounding, so that it has yet to be started.
bool SoundManagerAudio::CrossFadeFromCurrentMusic(float fadeinTime) {
  AsyncSoundManager::SetMusicTransitionTime(fadeinTime);
  // A copy, because both Stop and MusicTransition change the manager's current music.
  const Handle<SoundManagerAudio> current = AsyncSoundManager::CurrentMusic();
  if (current && current.Get() != this) {
    if (current->IsPLaying()) {
      current->MusicTransition(*this);
      return true;
    }
    current->Stop();
  }
  AsyncSoundManager::CurrentMusic() = this;
  return false;
}

void SoundManagerAudio::Pause() {
  if (!audioSource_) return;
  // The removal is timed in real time and would otherwise take the voice away during the pause.
  playingToken_.Cancel();
  audioSource_->Pause();
}

void SoundManagerAudio::Stop() {
  if (!audioSource_) return;
  audioSource_->Stop();
  if (doNotDestroy_) return;
  DestroyAudioSource();
  if (AsyncSoundManager::CurrentMusic().Get() == this) AsyncSoundManager::CurrentMusic() = nullptr;
}

void SoundManagerAudio::Fadein(float fadeinTime) {
  transitionToken_.Cancel();
  // A removal timed for an earlier play would cut this one off. Play schedules the new one only
  // after this returns.
  playingToken_.Cancel();
  AudioSource().SetVolume(0);
  AudioSource().Play();
  transitionToken_ = RunFade(
      fadeinTime, [this](float progress) { return progress * FullVolume(); },
      [this] { audioSource_->SetVolume(FullVolume()); });
}

void SoundManagerAudio::Fadeout(float fadeoutTime, std::function<void()> nextAction) {
  if (!audioSource_) return;
  const float initial = FullVolume();
  transitionToken_.Cancel();
  audioSource_->SetVolume(initial);
  const auto finish = [this, initial, nextAction] {
    // Restored before nextAction, which may remove the voice, as Stop does. A kept voice is thus
    // at its usual volume for the next play.
    audioSource_->SetVolume(initial);
    if (nextAction) nextAction();
  };
  transitionToken_ = RunFade(
      fadeoutTime, [initial](float progress) { return (1 - progress) * initial; }, finish);
}

// Sets the volume from the share of time that has passed: 0.5 seconds into a 2-second fade,
// progress is 0.25. With a length of 0 the loop is skipped, so nothing is divided by 0 and atEnd
// runs directly.
Task<> SoundManagerAudio::RunFade(float seconds, std::function<float(float)> volumeAt, std::function<void()> atEnd) {
  const double length = std::clamp(seconds, 0.f, duration_);
  const double start = Time::Now();
  while (Time::Now() < start + length) {
    co_await DelayReal(kFadeStep);
    // The voice can be removed during the wait; the fade then ends without atEnd.
    if (!audioSource_) co_return;
    audioSource_->SetVolume(volumeAt(static_cast<float>(std::min(Time::Now() - start, length) / length)));
  }
  atEnd();
}

void SoundManagerAudio::MusicTransition(SoundManagerAudio& playingNext) {
  if (!audioSource_) return;
  playingNext.Fadein(AsyncSoundManager::MusicTransitionTime());
  Fadeout(AsyncSoundManager::MusicTransitionTime(), [this] { Stop(); });
  // Comes after Fadeout, whose Stop clears the current music if that is still this entry.
  AsyncSoundManager::CurrentMusic() = playingNext;
}

void SoundManagerAudio::DestroyAudioSource() {
  if (!audioSource_) return;
  playingToken_.Cancel();
  audioSource_->Stop();
  std::exchange(audioSource_, nullptr)->DestroyComponent();
}

void SoundManagerAudio::DestroyAudioSourceAsync() {
  if (!audioSource_) return;
  playingToken_.Cancel();
  // A 5-second clip that stands at 2 seconds keeps its voice for 3 more.
  const Seconds rest = audioClip_->length - audioSource_->Position();
  playingToken_ = After(
      this, rest, [this] { DestroyAudioSource(); }, Timing::Real);
}

float SoundManagerAudio::FullVolume() const { return volume_ * mainVolumeGroup_() * AsyncSoundManager::MainVolume(); }

}  // namespace scrapline
