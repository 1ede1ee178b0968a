#pragma once

#include <functional>

#include "base/enum_names.h"
#include "engine/audio/audio_source.h"
#include "engine/tasks/task.h"

namespace scrapline {

SCRAPLINE_ENUM(SoundManagerType, Effect, Fx, Music, OneTime);

// An entry of the audio player: one clip with its settings. It makes its voice when that is first needed, and loses
// it on a stop or at the clip's end unless it is kept (`doNotDestroy`). Without a voice, the setters, Pause, Stop and
// Fadeout do nothing.
//
// Times are seconds. A fade is looked at in real time but advances with game time, so a time scale of 0 holds it.
class SoundManagerAudio : public Owner {
 public:
  SoundManagerAudio(AudioClipPtr audioClip, float volume, bool loop, bool doNotDestroy, SoundManagerType type,
                    AudioMixerGroupPtr mixer);

  const AudioClipPtr& AudioClip() const { return audioClip_; }
  bool DoNotDestroy() const { return doNotDestroy_; }
  float Duration() const { return duration_; }
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  // True when it has no voice.
  bool StopExist() const { return !audioSource_; }
  bool IsPLaying() const { return audioSource_ && audioSource_->IsPlaying(); }
  // The voice, made when missing.
  scrapline::AudioSource& AudioSource();

  // From the beginning. Music takes over from the current music.
  void Play(float fadeinTime);
  void Pause();
  void Stop();

  // Starts the clip again, from silence.
  void Fadein(float fadeinTime);
  // `nextAction` does not run when the fade is cut short.
  void Fadeout(float fadeoutTime, std::function<void()> nextAction = {});
  // Cross-fades over the player's MusicTransitionTime.
  void MusicTransition(SoundManagerAudio& playingNext);

  void DestroyAudioSource();
  // Once the rest of the clip has played, unless a pause or a new play comes first.
  void DestroyAudioSourceAsync();

 private:
  float FullVolume() const;
  bool CrossFadeFromCurrentMusic(float fadeinTime);
  Task<> RunFade(float seconds, std::function<float(float progress)> volumeAt, std::function<void()> atEnd);

  AudioClipPtr audioClip_;
  bool doNotDestroy_;
  float duration_;
  std::function<float()> mainVolumeGroup_;
  AudioMixerGroupPtr mixer_;
  SoundManagerType type_;
  Handle<scrapline::AudioSource> audioSource_;
  bool loop_;
  float volume_;
  Task<> playingToken_;     // the pending removal of the voice
  Task<> transitionToken_;  // the running fade
};

}  // namespace scrapline
