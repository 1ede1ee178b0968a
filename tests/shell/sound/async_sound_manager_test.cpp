/*
 * Plays generated two-second clips through the static sound manager and checks volumes, fades and
 * the lifetime of its voices. Music, effects and one-shots take separate calls, and the returned
 * entries are watched while time is stepped, stopped or doubled. Fades follow game time whereas
 * clips run out in real time, which is why many tests change the time scale.
 */
#include "shell/sound/async_sound_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "shell/sound/get_audio_exception.h"
#include "shell/sound/sm_configurator.h"
#include "support/tone_clips.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using Player = AsyncSoundManager;

class AudioPlayerTest : public WorldTest {
 protected:
  // Counts the audio sources under the host, so one-shots without an entry of their own are
  // included.
  static std::vector<AudioSource*> Voices() { return Player::Host().GetComponentsInChildren<AudioSource>(); }

  // Must stay above the two clips, since members are initialised in order and both are made from
  // it.
  ToneClips clips;
  AudioClipPtr first = clips.Add("first", 400, 2s);
  AudioClipPtr second = clips.Add("second", 700, 2s);
};

TEST_F(AudioPlayerTest, ACrossFadeFollowsGameTimeAndEndsTheOldTrack) {
  SoundManagerAudio& old = Player::PlayMusic(first, 0.8f, true, 0);
  SoundManagerAudio& next = Player::PlayMusic(second, 1, true, 1);
  EXPECT_EQ(next.AudioSource().Volume(), 0);
  StepFor(0.5s);
  Time::SetScale(0);
  StepFor(2s);
  // Half of the one-second fade has passed: 0.8 has dropped to 0.4 and the new track is at 0.5.
  // The two seconds at scale 0 did not count.
  EXPECT_NEAR(old.AudioSource().Volume(), 0.4, 0.01);
  EXPECT_NEAR(next.AudioSource().Volume(), 0.5, 0.01);
  Time::SetScale(2);
  // At double speed 0.3 s counts as 0.6, enough for the remaining half second.
  StepFor(0.3s);
  EXPECT_TRUE(old.StopExist());
  EXPECT_EQ(next.AudioSource().Volume(), 1);
}

TEST_F(AudioPlayerTest, PausedMusicIsStoppedRatherThanCrossFaded) {
  SoundManagerAudio& old = Player::PlayMusic(first, 1, true, 0);
  EXPECT_THAT(Player::PauseAll(0), testing::ElementsAre(&old));
  SoundManagerAudio& next = Player::PlayMusic(second, 1, true, /*fadeinTime=*/10);
  // Silent already, the paused track has nothing to fade out and is ended at once.
  EXPECT_TRUE(old.StopExist());
  // Ten seconds of fade were asked for, but it is cut to the clip's two.
  StepFor(2.05s);
  EXPECT_EQ(next.AudioSource().Volume(), 1) << "a fade lasts no longer than the clip";
}

TEST_F(AudioPlayerTest, APlayDuringAFadeOutSoundsInFullAndIsNotStopped) {
  SoundManagerAudio& entry = Player::PlayFx(first, 0.5f, true, true, 0);
  Player::StopFx(first, 1);
  StepFor(0.8s);
  Player::PlayFx(first, 1, false, false, 0);
  // Long enough to outlast both the old fade and the two-second clip, so a forgotten stop or a
  // lost loop would show.
  StepFor(3s);
  EXPECT_TRUE(entry.IsPLaying()) << "it keeps the loop of its first play";
  // The volume of the first play counts, not the 1 passed by the second.
  EXPECT_EQ(entry.AudioSource().Volume(), 0.5f);
}

TEST_F(AudioPlayerTest, VoicesThatAreNotKeptGoWhenTheirClipEndsInRealTime) {
  Time::SetScale(0);
  Player::PlayOnce(first, 1, nullptr);
  SoundManagerAudio& kept = Player::PlayFx(first, 1, false, true, 0);
  SoundManagerAudio& replayed = Player::PlayEffect(first, 1, false, 0);
  SoundManagerAudio& paused = Player::PlayEffect(second, 1, false, 0);
  StepFor(1s);
  // Starts the clip over after one second, so this voice lasts until 3 s instead of 2.
  Player::PlayEffect(first->id, 1, 0);
  Player::PauseEffect(&paused, 0);
  StepFor(1.1s);
  // At 2.1 s the one-shot is gone. Left are the kept voice, though its clip has ended, the
  // restarted one and the paused one.
  EXPECT_EQ(Voices().size(), 3U);
  EXPECT_TRUE(replayed.IsPLaying());
  StepFor(1s);
  EXPECT_TRUE(replayed.StopExist());
  EXPECT_FALSE(paused.StopExist());

  // Without force a kept entry survives even when playing ones are cleared; the second call needs
  // force to remove it.
  Player::ClearAll(/*includePlaying=*/true, /*force=*/false);
  EXPECT_TRUE(paused.StopExist());
  EXPECT_FALSE(kept.StopExist());
  Player::ClearAll(/*includePlaying=*/false, /*force=*/true);
  EXPECT_TRUE(kept.StopExist());
}

TEST_F(AudioPlayerTest, MainVolumesReachCachedVoicesAtOnceButNoOneShot) {
  Player::PlayOnce(first, /*volume=*/2, nullptr);
  SoundManagerAudio& fx = Player::PlayFx(first, 0.8f, false, true, 0);
  SoundManagerAudio& music = Player::PlayMusic(second, 1, true, 0);
  Player::SetMainFxVolume(0.5f);
  Player::SetMainVolume(0.5f);
  // The factors multiply: 0.8 * 0.5 * 0.5 = 0.2. Music is touched by the main volume alone, hence
  // 0.5.
  EXPECT_FLOAT_EQ(fx.AudioSource().Volume(), 0.2f);
  EXPECT_FLOAT_EQ(music.AudioSource().Volume(), 0.5f);
  // The one-shot was created first, so it is at the front. Its requested volume of 2 is capped at
  // 1 and ignores the later changes.
  EXPECT_FLOAT_EQ(Voices().front()->Volume(), 1);
}

TEST_F(AudioPlayerTest, AnUnknownIdThrowsWhileAnUnknownClipIsLeftAlone) {
  using testing::StrEq;
  using testing::ThrowsMessage;
  EXPECT_THAT([] { Player::StopFx(-7, 0); }, ThrowsMessage<GetAudioException>(StrEq("Can't get -7")));
  EXPECT_THAT([&] { Player::GetMusic(first); }, ThrowsMessage<GetAudioException>(StrEq("Can't get first")));
  Player::PauseFx(first, 0);
  // Pausing an unknown clip must not create an entry for it either.
  EXPECT_EQ(Player::FindFx(first), nullptr);
}

TEST_F(AudioPlayerTest, CategoriesUseTheMainGroupUntilMusicHasItsOwn) {
  auto& configurator = GameObject::Create("configurator").AddComponent<SmConfigurator>();
  configurator.mainAudioMixer = std::make_shared<AudioMixerGroup>();
  configurator.fxAudioMixer = std::make_shared<AudioMixerGroup>();
  configurator.soundLevel = 0.5f;
  // The configurator hands over its values once a frame has run.
  StepFrames();
  EXPECT_EQ(Player::MainVolume(), 0.5f);
  EXPECT_EQ(Player::PrepareFx(first, 1, false, true).AudioSource().MixerGroup(), configurator.mainAudioMixer);
  Player::Mixers().MusicAudioMixer = std::make_shared<AudioMixerGroup>();
  // A second clip is used because the first already has an entry with the main group.
  EXPECT_EQ(Player::PrepareFx(second, 1, false, true).AudioSource().MixerGroup(), configurator.fxAudioMixer);
}

}  // namespace
}  // namespace scrapline
