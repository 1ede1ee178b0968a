/*
 * Turns keys into clips and decides whether they may sound before AsyncSoundManager plays them.
 * Music goes through PlayBgm, which tracks the current key and, while music is off or at volume 0,
 * only remembers the one asked for. Effects pass IsCanPlaySfx and then lock their key for a while.
 * Both take their clips from one map, which LoadClip fills, trying each key a single time.
 */
#include "shell/sound/sound_manager.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "engine/components/anim_event.h"
#include "engine/tasks/waits.h"
#include "platform/device/device.h"
#include "shell/sound/async_sound_manager.h"

namespace scrapline {
namespace {

constexpr std::string_view kBgmVolumeKey = "bgm";
constexpr std::string_view kSfxVolumeKey = "sfx";
constexpr std::string_view kBgmOnKey = "bgm_on";
constexpr std::string_view kSfxOnKey = "sfx_on";

constexpr float kMusicRatio = 0.85f;
constexpr float kSavedBgmFadeSeconds = 0.75f;
// With `waitFinish`, a clip of 2 seconds locks its key for 1.6.
constexpr float kLockedShareOfClip = 0.8f;

}  // namespace

Handle<SoundManager> SoundManager::Instance() {
  if (!GetInstance()) GameObject::Create("SoundManager").AddComponent<SoundManager>();
  return GetInstance();
}

void SoundManager::Awake() {
  Singleton::Awake();
  // A second copy must stop here; if it connected too, each animation sound would be handled
  // twice.
  if (GetInstance().Get() != this) return;
  auto& animations = World::System<AnimEventSounds>();
  animations.oneShot.Connect(this, [this](const std::string& key, float ratio) { PlaySfxOneTime(key, ratio); });
  animations.onOwnVoice.Connect(this, [this](const std::string& key, float ratio) { PlaySfx(key, ratio); });
}

void SoundManager::Init() {
  const Preferences& preferences = Device::Current().GetPreferences();
  bgmVolume_ = preferences.GetFloat(kBgmVolumeKey, 1);
  sfxVolume_ = preferences.GetFloat(kSfxVolumeKey, 1);
  // Only a stored 1 means on; a missing value counts as 1.
  isBgmOn_ = preferences.GetInt(kBgmOnKey, 1) == 1;
  isSfxOn_ = preferences.GetInt(kSfxOnKey, 1) == 1;
}

// --- Music

void SoundManager::SetIsBgmOn(bool on) {
  isBgmOn_ = on;
  Device::Current().GetPreferences().SetInt(kBgmOnKey, on ? 1 : 0);
  if (on) {
    // isBgmOn_ is already true here, or PlayBgm would merely note the key again. The remembered
    // key is emptied before the call, so if the volume is 0 PlayBgm can store it anew.
    PlayBgm(std::exchange(playingBgmWhenOff_, {}));
  } else if (!currentPlayingBgm_.empty()) {
    // Copied first, because StopBgm clears the current key. When no track plays, a key remembered
    // earlier is left as it is.
    playingBgmWhenOff_ = currentPlayingBgm_;
    StopBgm(0);
  }
}

void SoundManager::SetBgmVolume(float vol) {
  bgmVolume_ = vol;
  AsyncSoundManager::SetMainMusicVolume(vol);
}

void SoundManager::PlayBgm(const std::string& fileName, float fadeInTime, bool loop) {
  if (fileName.empty()) return;
  // From here on the track is known by its lower-case key, so "BGM_A" and "bgm_a" are the same
  // track.
  const std::string key = ToLower(fileName);
  if (!isBgmOn_ || bgmVolume_ <= 0) {
    playingBgmWhenOff_ = key;
    return;
  }
  if (key == currentPlayingBgm_) return;
  const AudioClipPtr clip = ClipToPlay(key);
  // A key without a clip leaves before the current key changes, so the playing track goes on.
  if (!clip) return;
  currentPlayingBgm_ = key;
  AsyncSoundManager::PlayMusic(clip, bgmVolume_ * kMusicRatio, loop, fadeInTime);
}

void SoundManager::StopBgm(float fadeOutTime) {
  // The current key is the only way to the clip, so it is looked up before it is cleared.
  const AudioClipPtr clip = LoadedClip(currentPlayingBgm_);
  // No error: with music off, every boss wave comes here.
  if (!clip) return LogInfo("StopBgm: no track is playing");
  AsyncSoundManager::StopMusic(clip, fadeOutTime);
  currentPlayingBgm_.clear();
}

void SoundManager::StopBgm(const std::string& fileName) {
  const AudioClipPtr clip = LoadedClip(fileName);
  if (!clip) return;
  currentPlayingBgm_.clear();
  AsyncSoundManager::StopMusic(clip, 0);
}

void SoundManager::SaveBgm() { savedBgm_ = isBgmOn_ ? currentPlayingBgm_ : playingBgmWhenOff_; }

// The saved key is used up: a second call passes an empty key and does nothing. If the saved track
// is still the current one, PlayBgm leaves it playing.
void SoundManager::PlaySavedBgm() { PlayBgm(std::exchange(savedBgm_, {}), kSavedBgmFadeSeconds); }

bool SoundManager::IsPlayingThisBgm(const std::string& fileName) const {
  // Without the first test, an empty name would match when no track plays.
  return !fileName.empty() && fileName == currentPlayingBgm_;
}

// --- Effects

void SoundManager::SetIsSfxOn(bool on) {
  isSfxOn_ = on;
  Device::Current().GetPreferences().SetInt(kSfxOnKey, on ? 1 : 0);
}

void SoundManager::SetSfxVolume(float vol) {
  sfxVolume_ = vol;
  AsyncSoundManager::SetMainFxVolume(vol);
}

bool SoundManager::IsCanPlaySfx(const std::string& fileName) const {
  if (fileName.empty() || !isSfxOn_ || sfxVolume_ <= 0 || IsLocked(fileName)) return false;
  // These two skip only the keyword test below; the switch, the volume and the lock above still
  // apply. With the keyword "boss", "sfx_boss_hit" and "sfx_tap" pass and "sfx_reward" does not.
  if (fileName == "sfx_offline_reward" || fileName == "sfx_tap") return true;
  return fileName.find(ignoreExclusiveKeyword_) != std::string::npos;  // An empty keyword is in every key.
}

void SoundManager::PlaySfx(const std::string& fileName, float ratio, float fadeIn, bool loop, bool waitFinish) {
  const AudioClipPtr clip = IsCanPlaySfx(fileName) ? ClipToPlay(fileName) : nullptr;
  if (!clip) return;
  // Being kept, the voice is destroyed only by a forced clear.
  const auto& entry = AsyncSoundManager::PlayFx(clip, sfxVolume_ * ratio, loop, /*doNotDestroy=*/true, fadeIn);
  if (waitFinish) {
    WaitFinish(fileName, entry.Duration() * kLockedShareOfClip);
  } else {
    LockForAFrame(fileName);
  }
}

void SoundManager::PlaySfxOneTime(const std::string& fileName, float ratio) {
  if (!IsCanPlaySfx(fileName) || !LoadClip(fileName)) return;
  // LoadClip is also true on the first try of a key that has no clip, so the clip itself is tested
  // here.
  if (const AudioClipPtr clip = LoadedClip(fileName)) AsyncSoundManager::PlayOnce(clip, sfxVolume_ * ratio, nullptr);
  LockForAFrame(fileName);
}

// The key is taken by value because the coroutine still needs it after the wait, when the caller's
// string may be gone. A duration of 1.6 waits 1600 milliseconds.
Task<> SoundManager::WaitFinish(std::string fileName, float duration) {
  Lock(fileName);
  co_await Delay(std::chrono::milliseconds(static_cast<int>(duration * 1000)));
  Unlock(fileName);
}

Task<> SoundManager::LockForAFrame(std::string fileName) {
  Lock(fileName);
  co_await NextFrame();
  Unlock(fileName);
}

// A count rather than a flag, since locks can overlap: a key locked twice is free only after both
// have ended. A new key starts from 0.
void SoundManager::Lock(const std::string& fileName) { ++playLocks_[fileName]; }

void SoundManager::Unlock(const std::string& fileName) {
  if (const auto locks = playLocks_.find(fileName); locks != playLocks_.end() && locks->second > 0) --locks->second;
}

bool SoundManager::IsLocked(const std::string& fileName) const {
  const auto locks = playLocks_.find(fileName);
  return locks != playLocks_.end() && locks->second > 0;
}

void SoundManager::StopSfx(const std::string& fileName, float fadeOutTime) {
  // Looks only among loaded clips, so stopping a key that was never loaded does nothing and loads
  // nothing. Voices from PlaySfxOneTime are not in the fx category and play on.
  if (const AudioClipPtr clip = LoadedClip(fileName)) AsyncSoundManager::StopFx(clip, fadeOutTime);
}

void SoundManager::PauseFx(const std::string& fileName) {
  if (const AudioClipPtr clip = LoadedClip(fileName)) AsyncSoundManager::PauseFx(clip, 0);
}

void SoundManager::StopAllSfx() { AsyncSoundManager::StopAllFx(0); }

// --- Both

void SoundManager::StopAll() { AsyncSoundManager::StopAll(0); }

Task<bool> SoundManager::PreLoadAudioClip(std::string clipName) { co_return LoadClip(clipName); }

// Loading reads only the clip's header, so nobody has to wait for it.
bool SoundManager::LoadClip(const std::string& clipName) {
  if (audioClipsMap_.contains(clipName)) return true;
  // The key is noted before loading, so a key that failed or had no clip ends here with false and
  // is not logged again.
  if (!nowLoadingAudioClip_.insert(clipName).second) return false;
  try {
    if (AudioClipPtr clip = LoadAudioClip(clipName)) {
      audioClipsMap_.emplace(clipName, std::move(clip));
    } else {
      LogError("Missing audio clip: {}", clipName);
    }
    // True even when the clip was missing: the load itself did not fail. Callers must still check
    // for the clip.
    return true;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return false;
  }
}

AudioClipPtr SoundManager::LoadedClip(const std::string& clipName) const {
  const auto found = audioClipsMap_.find(clipName);
  return found == audioClipsMap_.end() ? nullptr : found->second;
}

AudioClipPtr SoundManager::ClipToPlay(const std::string& clipName) {
  // Null both when the load fails and when it finds no clip, so callers need a single test.
  return LoadClip(clipName) ? LoadedClip(clipName) : nullptr;
}

}  // namespace scrapline
