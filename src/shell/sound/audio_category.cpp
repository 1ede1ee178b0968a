/*
 * Finds, makes and controls the entries of one category, held in a map by clip id. Find resolves
 * any kind of reference, Get turns a miss into an exception, and Silence is the shared path of
 * pausing and stopping. Map nodes do not move, so entry pointers in returned lists and in fade
 * callbacks hold while other entries are added.
 */
#include "shell/sound/audio_category.h"

#include <algorithm>
#include <string>

#include "shell/sound/async_sound_manager.h"
#include "shell/sound/get_audio_exception.h"

namespace scrapline {

SoundManagerAudio* AudioCategory::Find(const AudioRef& audio) {
  // An entry pointer comes back as it is, even when null or from another category.
  if (const auto* entry = std::get_if<SoundManagerAudio*>(&audio)) return *entry;
  const auto* clip = std::get_if<AudioClipPtr>(&audio);
  // A null clip has to leave here, since the next line reads the clip's id.
  if (clip && !*clip) return nullptr;
  const auto found = cache_.find(clip ? (*clip)->id : std::get<int>(audio));
  return found == cache_.end() ? nullptr : &found->second;
}

SoundManagerAudio& AudioCategory::Get(const AudioRef& audio) {
  if (SoundManagerAudio* entry = Find(audio)) return *entry;
  if (const int* id = std::get_if<int>(&audio)) throw GetAudioException("Can't get " + std::to_string(*id));
  // A null entry pointer also gets here; it holds no clip, so it is reported as "null".
  const auto* clip = std::get_if<AudioClipPtr>(&audio);
  throw GetAudioException("Can't get " + (clip && *clip ? (*clip)->name : "null"));
}

SoundManagerAudio& AudioCategory::Prepare(const AudioClipPtr& clip, float volume, bool loop, bool doNotDestroy) {
  // The clip must not be null. An entry is built only when the id is new: after a first call at
  // volume 0.5, a second at 1 returns the same entry, still at 0.5.
  return cache_.try_emplace(clip->id, clip, volume, loop, doNotDestroy, type_, MixerForNewEntry()).first->second;
}

SoundManagerAudio& AudioCategory::Prepare(const AudioRef& audio, float volume, bool loop) {
  SoundManagerAudio& entry = Get(audio);
  entry.SetVolume(volume);
  entry.SetLoop(loop);
  return entry;
}

void AudioCategory::Pause(const AudioRef& audio, float fadeoutTime) {
  Silence(audio, fadeoutTime, &SoundManagerAudio::Pause);
}

void AudioCategory::Stop(const AudioRef& audio, float fadeoutTime) {
  Silence(audio, fadeoutTime, &SoundManagerAudio::Stop);
}

AudioEntries AudioCategory::PauseAll(float fadeoutTime) {
  // Collected before anything is paused, because the caller needs to know what was sounding.
  AudioEntries sounding = Sounding();
  for (SoundManagerAudio* entry : sounding) Pause(entry, fadeoutTime);
  return sounding;
}

void AudioCategory::StopAll(float fadeoutTime) {
  for (SoundManagerAudio* entry : Sounding()) Stop(entry, fadeoutTime);
}

void AudioCategory::Clear(bool includePlaying, bool force) {
  for (auto& [id, entry] : cache_) {
    // Only the voice goes; the entry stays in the map. A kept entry survives even with
    // includePlaying, and only force overrides that.
    if (force || ((includePlaying || !entry.IsPLaying()) && !entry.DoNotDestroy())) entry.DestroyAudioSource();
  }
}

void AudioCategory::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  // Each entry is given its own volume again so that it picks up the category's new one, stored
  // just above.
  for (auto& [id, entry] : cache_) entry.SetVolume(entry.Volume());
}

void AudioCategory::Silence(const AudioRef& audio, float fadeoutTime, void (SoundManagerAudio::*action)()) {
  // Get throws for an unknown id, while Find gives null for a clip without an entry, which is then
  // ignored.
  SoundManagerAudio* entry = std::holds_alternative<int>(audio) ? &Get(audio) : Find(audio);
  if (!entry) return;
  if (fadeoutTime > 0) {
    // The callback holds a plain pointer, which is good because entries are never erased. A fade
    // time of 0 or less acts at once instead.
    entry->Fadeout(fadeoutTime, [entry, action] { (entry->*action)(); });
  } else {
    (entry->*action)();
  }
}

AudioEntries AudioCategory::Sounding() {
  AudioEntries sounding;
  for (auto& [id, entry] : cache_) {
    if (entry.IsPLaying()) sounding.push_back(&entry);
  }
  return sounding;
}

// The categories have groups of their own only once music has one.
AudioMixerGroupPtr AudioCategory::MixerForNewEntry() const {
  const AsyncSoundManager::MixerGroups& groups = AsyncSoundManager::Mixers();
  // Once music has a group, each type gets its own, even a null one; AudioMixer is no fallback
  // then.
  if (!groups.MusicAudioMixer) return groups.AudioMixer;
  if (type_ == SoundManagerType::Effect) return groups.EffectAudioMixer;
  return type_ == SoundManagerType::Fx ? groups.FxAudioMixer : groups.MusicAudioMixer;
}

}  // namespace scrapline
