/*
 * Keeps the player's whole state in one frame system and answers static calls from it. A Play call
 * runs the matching Prepare, which finds or makes the entry in its category, and then starts that
 * entry. Calls for all categories loop over the three in a fixed order. One-shots bypass the
 * categories: they sit in a list of their own, which is swept whenever another one is played.
 */
#include "shell/sound/async_sound_manager.h"

#include <algorithm>
#include <array>
#include <list>
#include <memory_resource>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace scrapline {
namespace {

struct Player : FrameSystem {
  static Player& Get() { return World::System<Player>(); }

  // This order, effects, fx, music, is also the order of the entries that PauseAll returns.
  std::array<AudioCategory*, 3> Categories() { return {&effects, &fx, &music}; }

  AsyncSoundManager::MixerGroups mixers;
  AudioCategory effects{SoundManagerType::Effect};
  AudioCategory fx{SoundManagerType::Fx};
  AudioCategory music{SoundManagerType::Music};
  // Must stay declared above oneShots. Members are destroyed in reverse order, so the list gives
  // its nodes back while the pool still exists. The pool has no locking, so one-shots may be
  // played from one thread only.
  std::pmr::unsynchronized_pool_resource oneShotRoom;  // kept from ended one-shots for the next ones
  std::pmr::list<SoundManagerAudio> oneShots{&oneShotRoom};
  Handle<GameObject> host;
  // Given out by reference through CurrentMusic, which only this class and its friend
  // SoundManagerAudio can call.
  Handle<SoundManagerAudio> currentMusic;
  float musicTransitionTime = 0;
  float mainVolume = 1;
};

// Hands back the entry it was given, so that a Play call can prepare, start and return in one
// expression.
SoundManagerAudio& Started(SoundManagerAudio& entry, float fadeinTime) {
  entry.Play(fadeinTime);
  return entry;
}

}  // namespace

// --- Effects

SoundManagerAudio& AsyncSoundManager::PrepareEffect(const AudioClipPtr& clip, float volume, bool doNotDestroy) {
  return Effects().Prepare(clip, volume, /*loop=*/false, doNotDestroy);
}

// The entry must exist already: an unknown id, a clip without an entry or a null entry pointer
// ends in GetAudioException.
SoundManagerAudio& AsyncSoundManager::PrepareEffect(const AudioRef& audio, float volume) {
  return Effects().Prepare(audio, volume, /*loop=*/false);
}

SoundManagerAudio& AsyncSoundManager::PlayEffect(const AudioClipPtr& clip, float volume, bool doNotDestroy,
                                                 float fadeinTime) {
  return Started(PrepareEffect(clip, volume, doNotDestroy), fadeinTime);
}

SoundManagerAudio& AsyncSoundManager::PlayEffect(const AudioRef& audio, float volume, float fadeinTime) {
  return Started(PrepareEffect(audio, volume), fadeinTime);
}

// --- Fx

SoundManagerAudio& AsyncSoundManager::PrepareFx(const AudioClipPtr& clip, float volume, bool loop, bool doNotDestroy) {
  return Fx().Prepare(clip, volume, loop, doNotDestroy);
}

SoundManagerAudio& AsyncSoundManager::PrepareFx(const AudioRef& audio, float volume, bool loop) {
  return Fx().Prepare(audio, volume, loop);
}

SoundManagerAudio& AsyncSoundManager::PlayFx(const AudioClipPtr& clip, float volume, bool loop, bool doNotDestroy,
                                             float fadeinTime) {
  return Started(PrepareFx(clip, volume, loop, doNotDestroy), fadeinTime);
}

SoundManagerAudio& AsyncSoundManager::PlayFx(const AudioRef& audio, float volume, bool loop, float fadeinTime) {
  return Started(PrepareFx(audio, volume, loop), fadeinTime);
}

// --- Music

SoundManagerAudio& AsyncSoundManager::PrepareMusic(const AudioClipPtr& clip, float volume, bool loop) {
  return Music().Prepare(clip, volume, loop, /*doNotDestroy=*/false);
}

SoundManagerAudio& AsyncSoundManager::PrepareMusic(const AudioRef& audio, float volume, bool loop) {
  return Music().Prepare(audio, volume, loop);
}

// Both PlayMusic overloads take four arguments. An AudioClipPtr picks this one, because the other
// needs a conversion to AudioRef; a clip already wrapped in an AudioRef goes to the other and must
// have an entry.
SoundManagerAudio& AsyncSoundManager::PlayMusic(const AudioClipPtr& clip, float volume, bool loop, float fadeinTime) {
  return Started(PrepareMusic(clip, volume, loop), fadeinTime);
}

SoundManagerAudio& AsyncSoundManager::PlayMusic(const AudioRef& audio, float volume, bool loop, float fadeinTime) {
  return Started(PrepareMusic(audio, volume, loop), fadeinTime);
}

float AsyncSoundManager::MusicTransitionTime() { return Player::Get().musicTransitionTime; }

void AsyncSoundManager::SetMusicTransitionTime(float seconds) {
  // A negative time counts as 0.
  Player::Get().musicTransitionTime = std::max(seconds, 0.f);
}

// --- All three categories

AudioEntries AsyncSoundManager::PauseAll(float fadeoutTime) {
  // The pointers lead into the categories' caches, so they can be kept and used later to resume
  // the entries. One-shots are not among them.
  AudioEntries paused;
  for (AudioCategory* category : Player::Get().Categories()) {
    for (SoundManagerAudio* entry : category->PauseAll(fadeoutTime)) paused.push_back(entry);
  }
  return paused;
}

void AsyncSoundManager::StopAll(float fadeoutTime) {
  for (AudioCategory* category : Player::Get().Categories()) category->StopAll(fadeoutTime);
}

void AsyncSoundManager::ClearAll(bool includePlaying, bool force) {
  for (AudioCategory* category : Player::Get().Categories()) category->Clear(includePlaying, force);
}

float AsyncSoundManager::MainVolume() { return Player::Get().mainVolume; }

void AsyncSoundManager::SetMainVolume(float volume) {
  Player::Get().mainVolume = std::clamp(volume, 0.f, 1.f);
  // Setting each category to the volume it already has looks idle, but it makes every entry apply
  // its volume again, now with the new main one. With an entry at 0.5, a category at 0.8 and main
  // at 0.5, the voice sounds at 0.2. The main volume must be stored before this loop.
  for (AudioCategory* category : Player::Get().Categories()) category->SetVolume(category->Volume());
}

AsyncSoundManager::MixerGroups& AsyncSoundManager::Mixers() { return Player::Get().mixers; }

void AsyncSoundManager::PlayOnce(const AudioClipPtr& clip, float volume, AudioMixerGroupPtr mixer) {
  std::pmr::list<SoundManagerAudio>& oneShots = Player::Get().oneShots;
  // Ended one-shots stay in the list until the next call comes here. Sweeping before adding lets
  // the new entry take the room they leave.
  oneShots.remove_if([](const SoundManagerAudio& entry) { return entry.StopExist(); });
  oneShots.emplace_back(clip, volume, /*loop=*/false, /*doNotDestroy=*/false, SoundManagerType::OneTime, mixer).Play(0);
}

GameObject& AsyncSoundManager::Host() {
  // A reference to the stored handle, so that an object made below is remembered for the next
  // call. It is made again if the handle is ever empty.
  Handle<GameObject>& host = Player::Get().host;
  if (!host) {
    host = GameObject::Create("SoundManager");
    host->KeepAcrossScenes();
  }
  return *host;
}

// The header's inline calls go through these accessors, which lets the Player type stay private to
// this file.
AudioCategory& AsyncSoundManager::Effects() { return Player::Get().effects; }
AudioCategory& AsyncSoundManager::Fx() { return Player::Get().fx; }
AudioCategory& AsyncSoundManager::Music() { return Player::Get().music; }
Handle<SoundManagerAudio>& AsyncSoundManager::CurrentMusic() { return Player::Get().currentMusic; }

}  // namespace scrapline
