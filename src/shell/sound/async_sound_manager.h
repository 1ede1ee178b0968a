#pragma once

#include "shell/sound/audio_category.h"

namespace scrapline {

// The audio player: it owns every voice in the game. The game plays through SoundManager, not through this.
// Its state is made on first use and lives as long as the world.
//
// The three categories work alike (see AudioCategory), except that effects never loop and music is never kept. Given a
// clip, Prepare and Play make or reuse its entry; given an id or an entry, they change its volume and loop.
// A voice sounds at its entry's volume times its category's times the main one. Times are seconds.
class AsyncSoundManager {
 public:
  using Entry = SoundManagerAudio;

  // They apply to entries made from then on.
  struct MixerGroups {
    AudioMixerGroupPtr AudioMixer;
    AudioMixerGroupPtr EffectAudioMixer;
    AudioMixerGroupPtr FxAudioMixer;
    AudioMixerGroupPtr MusicAudioMixer;
  };

  AsyncSoundManager() = delete;

  // --- Effects

  static Entry& PrepareEffect(const AudioClipPtr& clip, float volume, bool doNotDestroy);
  static Entry& PrepareEffect(const AudioRef& audio, float volume);
  static Entry& PlayEffect(const AudioClipPtr& clip, float volume, bool doNotDestroy, float fadeinTime);
  static Entry& PlayEffect(const AudioRef& audio, float volume, float fadeinTime);
  static void PauseEffect(const AudioRef& audio, float fadeoutTime) { Effects().Pause(audio, fadeoutTime); }
  static void StopEffect(const AudioRef& audio, float fadeoutTime) { Effects().Stop(audio, fadeoutTime); }
  static Entry* FindEffect(const AudioRef& audio) { return Effects().Find(audio); }
  static Entry& GetEffect(const AudioRef& audio) { return Effects().Get(audio); }
  static AudioEntries PauseAllEffect(float fadeoutTime) { return Effects().PauseAll(fadeoutTime); }
  static void StopAllEffect(float fadeoutTime) { Effects().StopAll(fadeoutTime); }
  static void ClearEffect(bool includePlaying, bool force) { Effects().Clear(includePlaying, force); }
  static float MainEffectVolume() { return Effects().Volume(); }
  static void SetMainEffectVolume(float volume) { Effects().SetVolume(volume); }

  // --- Fx

  static Entry& PrepareFx(const AudioClipPtr& clip, float volume, bool loop, bool doNotDestroy);
  static Entry& PrepareFx(const AudioRef& audio, float volume, bool loop);
  static Entry& PlayFx(const AudioClipPtr& clip, float volume, bool loop, bool doNotDestroy, float fadeinTime);
  static Entry& PlayFx(const AudioRef& audio, float volume, bool loop, float fadeinTime);
  static void PauseFx(const AudioRef& audio, float fadeoutTime) { Fx().Pause(audio, fadeoutTime); }
  static void StopFx(const AudioRef& audio, float fadeoutTime) { Fx().Stop(audio, fadeoutTime); }
  static Entry* FindFx(const AudioRef& audio) { return Fx().Find(audio); }
  static Entry& GetFx(const AudioRef& audio) { return Fx().Get(audio); }
  static AudioEntries PauseAllFx(float fadeoutTime) { return Fx().PauseAll(fadeoutTime); }
  static void StopAllFx(float fadeoutTime) { Fx().StopAll(fadeoutTime); }
  static void ClearFx(bool includePlaying, bool force) { Fx().Clear(includePlaying, force); }
  static float MainFxVolume() { return Fx().Volume(); }
  static void SetMainFxVolume(float volume) { Fx().SetVolume(volume); }

  // --- Music

  static Entry& PrepareMusic(const AudioClipPtr& clip, float volume, bool loop);
  static Entry& PrepareMusic(const AudioRef& audio, float volume, bool loop);
  static Entry& PlayMusic(const AudioClipPtr& clip, float volume, bool loop, float fadeinTime);
  static Entry& PlayMusic(const AudioRef& audio, float volume, bool loop, float fadeinTime);
  static void PauseMusic(const AudioRef& audio, float fadeoutTime) { Music().Pause(audio, fadeoutTime); }
  static void StopMusic(const AudioRef& audio, float fadeoutTime) { Music().Stop(audio, fadeoutTime); }
  static Entry* FindMusic(const AudioRef& audio) { return Music().Find(audio); }
  static Entry& GetMusic(const AudioRef& audio) { return Music().Get(audio); }
  static AudioEntries PauseAllMusic(float fadeoutTime) { return Music().PauseAll(fadeoutTime); }
  static void StopAllMusic(float fadeoutTime) { Music().StopAll(fadeoutTime); }
  static void ClearMusic(bool includePlaying, bool force) { Music().Clear(includePlaying, force); }
  static float MainMusicVolume() { return Music().Volume(); }
  static void SetMainMusicVolume(float volume) { Music().SetVolume(volume); }
  static float MusicTransitionTime();
  static void SetMusicTransitionTime(float seconds);

  // --- All three categories

  static AudioEntries PauseAll(float fadeoutTime);
  static void StopAll(float fadeoutTime);
  static void ClearAll(bool includePlaying, bool force);
  static float MainVolume();
  static void SetMainVolume(float volume);
  static MixerGroups& Mixers();

  // A voice in no category: nothing changes or stops it, and it goes when the clip ends.
  static void PlayOnce(const AudioClipPtr& clip, float volume, AudioMixerGroupPtr mixer);

  // The object that the voices are on.
  static GameObject& Host();

 private:
  friend class SoundManagerAudio;

  static AudioCategory& Effects();
  static AudioCategory& Fx();
  static AudioCategory& Music();
  static Handle<Entry>& CurrentMusic();
};

}  // namespace scrapline
