/*
 * Checks the sound manager by its effects: the number of voices that play under the async
 * manager's host, the loudness of each tone in what the test output receives, and the state kept
 * in the preferences and the error log. The fixture registers short tones as clips and initialises
 * the manager before each test body runs. The last test leaves the fixture out and loads the
 * game's own keys.
 */
#include "shell/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/components/anim_event.h"
#include "shell/sound/async_sound_manager.h"
#include "support/test_device.h"
#include "support/tone_clips.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

// Each of these clips has a pitch of its own, so a single recording of the mix can be split into
// one volume per clip.
constexpr int kLobbyHertz = 400;
constexpr int kGachaHertz = 700;
constexpr int kTapHertz = 1200;

// Base classes are built in the order listed, so the device exists before the world starts and
// outlives it. Swapping the two would break that.
class SoundManagerTest : private TestDevice, public WorldTest {
 protected:
  // Every clip here lasts 1 s, and the tests below count on it: a track is half way at 0.5 s, and
  // the lock of a waiting effect ends within the clip's last quarter.
  SoundManagerTest() {
    clips.Add("bgm_lobby", kLobbyHertz, 1s);
    clips.Add("bgm_gacha", kGachaHertz, 1s);
    clips.Add("sfx_tap", kTapHertz, 1s);
    clips.Add("sfx_exp", 2000, 1s);
    sound->Init();
  }

  // The music source sits on the host and is counted as well, so a test with a track playing has
  // one voice before any effect.
  static int SoundingVoices() {
    return std::ranges::count_if(AsyncSoundManager::Host().GetComponentsInChildren<AudioSource>(),
                                 &AudioSource::IsPlaying);
  }

  static Preferences& Stored() { return Device::Current().GetPreferences(); }

  ToneClips clips;
  Handle<SoundManager> sound = SoundManager::Instance();
};

TEST_F(SoundManagerTest, AnimationEventsSound) {
  // The component gets nothing but a key, so it has to find the sound manager by itself.
  GameObject::Create("Door").AddComponent<AnimEvent>().PlaySfx("sfx_tap");
  StepFrames(2);
  EXPECT_EQ(SoundingVoices(), 1);
}

TEST_F(SoundManagerTest, TheMixerPlaysMusicACrossFadeAndFollowsBothSwitches) {
  AudioOutput output = OpenTestOutput();
  const auto heard = [&] {
    const std::vector<float> recording = ToneClips::Listen(output);
    return std::vector{ToneClips::VolumeOf(kLobbyHertz, recording), ToneClips::VolumeOf(kGachaHertz, recording),
                       ToneClips::VolumeOf(kTapHertz, recording)};
  };
  const auto volumes = [](double lobby, double gacha, double tap) {
    return ElementsAre(DoubleNear(lobby, 0.02), DoubleNear(gacha, 0.02), DoubleNear(tap, 0.02));
  };

  // The clip was added as "bgm_lobby", so this also shows that the case of a key does not matter.
  // Music at its default volume measures 0.85.
  sound->PlayBgm("BGM_Lobby");
  EXPECT_THAT(heard(), volumes(0.85, 0, 0));
  sound->SaveBgm();
  // A plain PlayBgm swaps tracks at once: the old one measures 0 with no time stepped in between.
  // PlaySavedBgm below fades instead.
  sound->PlayBgm("bgm_gacha");
  EXPECT_THAT(heard(), volumes(0, 0.85, 0));

  sound->PlaySavedBgm();
  StepFor(0.25s);
  // The fade is linear over 0.75 s. After 0.25 s a third is done, so the returning track has about
  // 0.28 and the leaving one about 0.57. The next step brings the total to 0.85 s, past the end.
  EXPECT_THAT(heard(), volumes(0.85 / 3, 0.85 * 2 / 3, 0));
  StepFor(0.6s);
  EXPECT_THAT(heard(), volumes(0.85, 0, 0));

  // Effects asked for while the switch is off make no sound, so the tap is asked for again once it
  // is on. It loops in order to last through both of the remaining listenings.
  sound->SetIsSfxOn(false);
  sound->PlaySfx("sfx_tap", 0.5f, 0, /*loop=*/true);
  sound->PlaySfxOneTime("sfx_tap");
  EXPECT_THAT(heard(), volumes(0.85, 0, 0));
  sound->SetIsSfxOn(true);
  sound->SetIsBgmOn(false);
  sound->PlaySfx("sfx_tap", 0.5f, 0, /*loop=*/true);
  EXPECT_THAT(heard(), volumes(0, 0, 0.5));
  sound->SetIsBgmOn(true);
  EXPECT_THAT(heard(), volumes(0.85, 0, 0.5));
}

TEST_F(SoundManagerTest, ALongTrackSoundsOnceItHasBeenRead) {
  constexpr int kHertz = 500;
  constexpr int kPatience = 500;  // listenings
  clips.Add("bgm_stage", kHertz, 7s);
  AudioOutput output = OpenTestOutput();
  sound->PlayBgm("bgm_stage");
  const auto heard = [&] { return ToneClips::VolumeOf(kHertz, ToneClips::Listen(output)); };
  // A long track may be silent at first, so the test listens until it hears something. The bound
  // turns a track that never sounds into a failure at the 500th silent listening instead of an
  // endless loop.
  for (int tries = 1; heard() == 0; ++tries) ASSERT_LT(tries, kPatience);
  // Listens afresh, because the recording that ended the loop may hold only the beginning of the
  // tone.
  EXPECT_NEAR(heard(), 0.85, 0.02);
}

TEST_F(SoundManagerTest, TheSwitchesAndVolumesLiveInThePreferences) {
  sound->SetIsBgmOn(false);
  sound->SetIsSfxOn(false);
  // The fallback of -1 makes a key that was never written differ from a stored 0.
  EXPECT_EQ(Stored().GetInt("bgm_on", -1), 0);
  EXPECT_EQ(Stored().GetInt("sfx_on", -1), 0);

  // These writes bypass the manager and must count after one frame. A 2 reads as off, a 1 as on,
  // and an effects volume of 0 refuses keys even though the switch is on.
  Stored().SetInt("bgm_on", 2);
  Stored().SetInt("sfx_on", 1);
  Stored().SetFloat("sfx", 0);
  StepFrames();
  EXPECT_FALSE(sound->IsBgmOn());
  EXPECT_TRUE(sound->IsSfxOn());
  EXPECT_FALSE(sound->IsCanPlaySfx("sfx_tap"));
}

TEST_F(SoundManagerTest, SwitchingMusicOnPlaysWhatTheScreenWouldBePlaying) {
  sound->PlayBgm("bgm_lobby");
  sound->SetIsBgmOn(false);
  // Switching off twice must not lose the track. The calls that follow make no sound but still
  // move the manager's idea of the current track: lobby is saved, gacha replaces it, and the saved
  // lobby returns.
  sound->SetIsBgmOn(false);
  sound->StopBgm(0);
  sound->SaveBgm();
  sound->PlayBgm("bgm_gacha");
  sound->PlaySavedBgm();
  EXPECT_EQ(SoundingVoices(), 0);
  sound->SetIsBgmOn(true);
  EXPECT_EQ(sound->GetCurrentBgm(), "bgm_lobby");

  sound->PlayBgm("bgm_gacha");
  // The switch is already on, so this must change nothing; bringing back an earlier track here
  // would be an error.
  sound->SetIsBgmOn(true);
  EXPECT_EQ(sound->GetCurrentBgm(), "bgm_gacha");
}

TEST_F(SoundManagerTest, ThePlayingTrackIsNotRestarted) {
  sound->PlayBgm("bgm_lobby");
  StepFor(0.5s);
  sound->PlayBgm("bgm_lobby");
  // A restart would have put the position back to 0.
  EXPECT_NEAR(AsyncSoundManager::Host().RequireComponent<AudioSource>().Position().count(), 0.5, 0.001);
}

TEST_F(SoundManagerTest, AKeySoundsOnceAFrameAndOnlyOneShotsOverlap) {
  // Game time stands still, so the limit of one sound per key has to lift with the next frame and
  // not with the game clock.
  Time::SetScale(0);
  for (int frame = 1; frame <= 3; ++frame) {
    sound->PlaySfx("sfx_tap");
    sound->PlaySfxOneTime("sfx_tap");
    sound->PlaySfxOneTime("sfx_exp");
    sound->PlaySfxOneTime("sfx_exp");
    // In each frame the second request for a key is refused. The tap therefore keeps a single
    // voice, while sfx_exp adds one per frame and the older ones sound on: 2, 3, then 4.
    EXPECT_EQ(SoundingVoices(), 1 + frame);
    StepFrames();
  }
}

TEST_F(SoundManagerTest, WaitingForTheFinishLocksForMostOfTheClipInGameTime) {
  sound->PlaySfx("sfx_tap", 1, 0, false, /*waitFinish=*/true);
  StepFor(0.75s);
  Time::SetScale(0);
  StepFor(1s);
  // The stopped second does not count, so only 0.75 s of the 1 s clip have passed and the key is
  // still locked. Another 0.1 s of game time makes 0.85 s, which is enough.
  EXPECT_FALSE(sound->IsCanPlaySfx("sfx_tap"));
  Time::SetScale(1);
  StepFor(0.1s);
  EXPECT_TRUE(sound->IsCanPlaySfx("sfx_tap"));
}

TEST_F(SoundManagerTest, AKeywordAdmitsOnlyItsOwnKeysAndTheTwoExempt) {
  sound->SetIgnoreExclusiveKeyword("press");
  EXPECT_FALSE(sound->IsCanPlaySfx("sfx_exp"));
  // The first key contains the keyword; the other two do not and are admitted all the same.
  for (const char* key : {"sfx_press_bump", "sfx_tap", "sfx_offline_reward"}) EXPECT_TRUE(sound->IsCanPlaySfx(key));
}

TEST_F(SoundManagerTest, MissingAndDamagedClipsAreSilentAndLoggedOnce) {
  // The file exists but holds only four bytes, so it fails in decoding and not in lookup.
  clips.AddFile("sfx_damaged", "RIFF");
  sound->PlayBgm("bgm_lobby");
  for (int frame = 0; frame < 2; ++frame) {
    sound->PlaySfx("");
    sound->PlaySfxOneTime("sfx_missing");
    sound->PlaySfx("sfx_damaged");
    sound->PlayBgm("bgm_missing");
    StepFrames();
  }
  // Both rounds ask for the same keys, yet each bad one is logged once, in the order of the first
  // request, and the empty key not at all. Taking the errors also keeps the fixture from failing
  // on them.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("sfx_missing"), HasSubstr("sfx_damaged"), HasSubstr("bgm_missing")));
  EXPECT_EQ(SoundingVoices(), 1);
  EXPECT_TRUE(sound->IsPlayingThisBgm("bgm_lobby"));
}

TEST_F(SoundManagerTest, IsNotMistakenForTheObjectThatHoldsTheVoices) {
  // Creates the host first, so that another sound object is still there when the manager is looked
  // up after its destruction.
  AsyncSoundManager::Host();
  sound->Object().Destroy();
  StepFrames();
  EXPECT_TRUE(SoundManager::Instance());
}

// Runs without the fixture, so no tone can stand in for a clip. The list is kept by hand: a new
// key is checked only once it is added here.
TEST(SoundKeys, EveryKeyThatTheGamePlaysHasAClip) {
  for (const char* key : {"bgm_lobby",
                          "bgm_stage",
                          "bgm_boss",
                          "bgm_gacha",
                          "sfx_tap",
                          "sfx_logo_show",
                          "sfx_focus",
                          "sfx_stage_failed",
                          "sfx_ding",
                          "sfx_stage_clear",
                          "sfx_reward",
                          "sfx_inter_show",
                          "sfx_review_popup_show",
                          "sfx_menu_slotmachine",
                          "sfx_menu_stage",
                          "sfx_robot_swoosh_1",
                          "sfx_robot_swoosh_2",
                          "sfx_robot_clank",
                          "sfx_lv_up",
                          "sfx_swoosh",
                          "sfx_next_wave_show",
                          "sfx_next_wave_alert",
                          "sfx_upgrade_toast_show",
                          "sfx_crushing_start",
                          "sfx_crush_hit",
                          "sfx_press_start",
                          "sfx_pressing",
                          "sfx_press_bump",
                          "sfx_pop",
                          "sfx_saw_wheel",
                          "sfx_drone_laser",
                          "sfx_slicer_fire",
                          "sfx_ufo_laser",
                          "sfx_saw_hit",
                          "sfx_thud_1",
                          "sfx_thud_2",
                          "sfx_thud_3",
                          "sfx_thud_4",
                          "sfx_thud_5",
                          "sfx_thud_6",
                          "sfx_drop_belt_1",
                          "sfx_drop_belt_2",
                          "sfx_drop_belt_3",
                          "sfx_exp",
                          "sfx_card_select",
                          "sfx_machinegun_fire",
                          "sfx_gatling_fire",
                          "sfx_offline_reward"}) {
    EXPECT_TRUE(LoadAudioClip(key)) << key;
  }
}

}  // namespace
}  // namespace scrapline
