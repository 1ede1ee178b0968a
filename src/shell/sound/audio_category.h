#pragma once

#include <map>
#include <variant>
#include <vector>

#include "shell/sound/sound_manager_audio.h"

namespace scrapline {

// Names an entry: by its clip's id, by its clip, or directly.
using AudioRef = std::variant<int, AudioClipPtr, SoundManagerAudio*>;
using AudioEntries = std::vector<SoundManagerAudio*>;

// What the audio player's effects, fx and music each are: a volume, and one entry for every clip ever played.
// Entries are never removed, so they stay good for as long as the world does.
class AudioCategory {
 public:
  explicit AudioCategory(SoundManagerType type) : type_(type) {}

  // Null when there is none.
  SoundManagerAudio* Find(const AudioRef& audio);
  // Throws GetAudioException when there is none.
  SoundManagerAudio& Get(const AudioRef& audio);

  // Makes the clip's entry. One that exists already keeps the settings that it has.
  SoundManagerAudio& Prepare(const AudioClipPtr& clip, float volume, bool loop, bool doNotDestroy);
  // Changes an existing entry.
  SoundManagerAudio& Prepare(const AudioRef& audio, float volume, bool loop);

  // An unknown id throws; a clip without an entry is left alone.
  void Pause(const AudioRef& audio, float fadeoutTime);
  void Stop(const AudioRef& audio, float fadeoutTime);

  // Returns the entries that were sounding.
  AudioEntries PauseAll(float fadeoutTime);
  void StopAll(float fadeoutTime);
  // Destroys the silent voices that are not kept; also sounding ones with `includePlaying`; every one with `force`.
  void Clear(bool includePlaying, bool force);

  float Volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  void Silence(const AudioRef& audio, float fadeoutTime, void (SoundManagerAudio::*action)());
  AudioEntries Sounding();
  AudioMixerGroupPtr MixerForNewEntry() const;

  SoundManagerType type_;
  std::map<int, SoundManagerAudio> cache_;
  float volume_ = 1;
};

}  // namespace scrapline
