/*
 * Checks audio sources by stepping the world's clock and by measuring tones in what the output
 * mixes. Without a device only positions and playing states can be checked; with the test output,
 * each tone has its own frequency, so its level can be picked out of the mix.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "support/tone_clips.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

class AudioSourceTest : public WorldTest {
 protected:
  AudioSource& AddSource(AudioClipPtr clip, AudioMixerGroupPtr group = nullptr) {
    return GameObject::Create("speaker").AddComponent<AudioSource>(clip, group);
  }

  AudioSource& PlayLooping(AudioClipPtr clip, AudioMixerGroupPtr group = nullptr) {
    AudioSource& source = AddSource(clip, group);
    source.SetLoop(true);
    source.Play();
    return source;
  }

  ToneClips clips;
};

TEST_F(AudioSourceTest, KeepsRealTimeWithoutASoundDevice) {
  const AudioOutput output = OpenTestOutput("no such driver");
  EXPECT_FALSE(output.IsOpen());
  // A stopped game clock must not hold up sound, which runs on unscaled time.
  Time::SetScale(0);
  AudioSource& source = PlayLooping(clips.Add("tone", 400, 1s));
  StepFor(2.25s);
  // 2.25 s into a looping one-second clip is 0.25 s into its third pass.
  EXPECT_NEAR(source.Position().count(), 0.25, 0.001);

  // The current pass still plays out: 0.25 + 0.7 = 0.95 s is inside the clip, and another 0.1 s
  // passes its end.
  source.SetLoop(false);
  StepFor(0.7s);
  EXPECT_TRUE(source.IsPlaying());
  StepFor(0.1s);
  EXPECT_FALSE(source.IsPlaying());

  // Playing again after the end starts from zero, so the pause below finds it at 0.5 s.
  source.Play();
  StepFor(0.5s);
  source.Pause();
  StepFor(1s);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.Position().count(), 0.5, 0.001);
}

TEST_F(AudioSourceTest, SoundsThroughItsGroupsUntilItEndsOrIsDestroyed) {
  AudioOutput output = OpenTestOutput();
  const auto main = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"main", 0.5f});
  const auto music = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"music", 0.8f, main});
  AudioSource& looping = PlayLooping(clips.Add("low", 400, 10ms), music);
  looping.SetVolume(0.5f);
  AddSource(clips.Add("high", 1000, 10ms)).Play();
  const std::vector<float> heard = ToneClips::Listen(output);
  // The source's volume and both groups multiply: 0.5 * 0.8 * 0.5 = 0.2.
  EXPECT_NEAR(ToneClips::VolumeOf(400, heard), 0.2, 0.01);
  EXPECT_NEAR(ToneClips::VolumeOf(1000, heard), 0, 0.01);

  looping.Object().Destroy();
  StepFrames();
  EXPECT_NEAR(ToneClips::VolumeOf(400, ToneClips::Listen(output)), 0, 0.001);
}

TEST_F(AudioSourceTest, ACrowdOfSoundsNeitherClipsNorPushesOutTheMusic) {
  AudioOutput output = OpenTestOutput();
  AudioSource& music = PlayLooping(clips.Add("music", 400, 10ms));
  const AudioClipPtr effect = clips.Add("effect", 1000, 1s);
  for (int i = 0; i < 100; ++i) {
    AudioSource& source = AddSource(effect);
    // Silent sources add nothing to the mix, so a drop in the music's level could only mean that
    // it lost its place.
    source.SetVolume(0);
    source.Play();
  }
  EXPECT_NEAR(ToneClips::VolumeOf(400, ToneClips::Listen(output)), 1, 0.01);

  // The mixer takes 512 frames at a time, so these are in step whenever they start.
  music.Stop();
  const AudioClipPtr loud = clips.Add("loud", AudioOutput::kSampleRate / 512, 2s);
  // Six full-volume tones in step would add up to far more than full scale, yet the peak must stay
  // loud and below 0.98.
  for (int i = 0; i < 6; ++i) PlayLooping(loud);
  const float peak = std::ranges::max(ToneClips::Listen(output));
  EXPECT_GT(peak, 0.8);
  EXPECT_LT(peak, 0.98);
}

TEST(AudioVoiceTest, AStopGlidesToSilence) {
  AudioVoice voice(/*clipFrames=*/5000, 1, /*loop=*/true);
  voice.Stop();
  // The input is constant, so each difference between neighbouring outputs comes from the fade
  // alone; a sudden cut would show as a jump of thousands.
  std::vector<std::int16_t> samples(2000, 20000);
  voice.Shape(samples);
  EXPECT_GT(samples.front(), 4000);
  for (std::size_t i = 1; i < samples.size(); ++i) ASSERT_LT(std::abs(samples[i] - samples[i - 1]), 20);
  EXPECT_EQ(samples.back(), 0);
  EXPECT_TRUE(voice.IsOver());
}

}  // namespace
}  // namespace scrapline
