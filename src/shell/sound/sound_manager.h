#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace scrapline {

// The one way to play music ("bgm_...", a track at a time) and effects ("sfx_..."), by the keys of assets/audio.
// It keeps the player's two switches and decides what may sound; AsyncSoundManager does the playing.
//
//   SoundManager::Instance()->PlaySfx("sfx_reward");
//
// Nothing here fails: an empty key does nothing, and a key without a clip is silent and logged as an error, once.
// Times are seconds. An effect's key sounds at most once a frame.
class SoundManager : public Singleton<SoundManager> {
 public:
  // Never searches by name, since the object that holds the voices is called "SoundManager" too.
  static Handle<SoundManager> Instance();

  // Reads the switches and volumes from the preferences.
  void Init();

  // --- Music

  bool IsBgmOn() const { return isBgmOn_; }
  // Switching on plays the track that was last asked for.
  void SetIsBgmOn(bool on);
  void SetBgmVolume(float vol);

  // Cross-fades from the playing track. Asking for that one again does not restart it.
  void PlayBgm(const std::string& fileName, float fadeInTime = 0, bool loop = true);
  void StopBgm(float fadeOutTime);
  void StopBgm(const std::string& fileName);
  // Notes the current track (with music off, the one that would be playing) for PlaySavedBgm to return to.
  void SaveBgm();
  void PlaySavedBgm();

  bool IsPlayingThisBgm(const std::string& fileName) const;
  // Empty when no track plays.
  const std::string& GetCurrentBgm() const { return currentPlayingBgm_; }

  // --- Effects

  bool IsSfxOn() const { return isSfxOn_; }
  // Effects that are already sounding play on.
  void SetIsSfxOn(bool on);
  void SetSfxVolume(float vol);
  // While the keyword is not empty, only keys that contain it may play, besides the tap and the offline reward.
  void SetIgnoreExclusiveKeyword(std::string keyword) { ignoreExclusiveKeyword_ = std::move(keyword); }
  bool IsCanPlaySfx(const std::string& fileName) const;

  // On the key's own voice, which a replay restarts, and which keeps the ratio and loop of its first play.
  // `waitFinish` refuses the key until most of the clip has played.
  void PlaySfx(const std::string& fileName, float ratio = 1, float fadeIn = 0, bool loop = false,
               bool waitFinish = false);
  // On a new voice, over any that are sounding.
  void PlaySfxOneTime(const std::string& fileName, float ratio = 1);
  // Refuses the key for `duration` of game time.
  Task<> WaitFinish(std::string fileName, float duration);

  void StopSfx(const std::string& fileName, float fadeOutTime);
  void PauseFx(const std::string& fileName);
  void StopAllSfx();

  // --- Both

  void StopAll();
  // False when the load fails, and for a key that was tried before in vain.
  Task<bool> PreLoadAudioClip(std::string clipName);

 private:
  void Awake() override;
  void Start() override { Init(); }

  bool LoadClip(const std::string& clipName);
  AudioClipPtr LoadedClip(const std::string& clipName) const;
  AudioClipPtr ClipToPlay(const std::string& clipName);
  Task<> LockForAFrame(std::string fileName);
  void Lock(const std::string& fileName);
  void Unlock(const std::string& fileName);
  bool IsLocked(const std::string& fileName) const;

  std::string savedBgm_;
  std::string currentPlayingBgm_;
  std::string playingBgmWhenOff_;
  std::set<std::string> nowLoadingAudioClip_;  // every key that was ever tried
  std::map<std::string, AudioClipPtr> audioClipsMap_;
  // How many plays lock each key against another play. A key stays once it has been locked, so that locking it again
  // costs no allocation.
  std::map<std::string, int, std::less<>> playLocks_;
  float bgmVolume_ = 1;
  float sfxVolume_ = 1;
  std::string ignoreExclusiveKeyword_;
  bool isBgmOn_ = true;
  bool isSfxOn_ = true;
};

}  // namespace scrapline
