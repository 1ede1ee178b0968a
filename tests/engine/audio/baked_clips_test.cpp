// Measures what the build baked from assets/audio.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace scrapline {
namespace {

// The number of samples one speaker gets in a second.
constexpr std::size_t kSecond = AudioOutput::kSampleRate;

// The samples of one speaker.
struct Recording {
  // Loads the clip's WAV file through SDL, keeps one speaker's samples as floats and gathers their
  // peak and mean on the way. A file that cannot be loaded throws with its key.
  Recording(const std::string& key, int speaker) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(LoadAudioClip(key)->path.c_str(), &format, &bytes, &size)) throw std::runtime_error(key);
    const auto* all = reinterpret_cast<const std::int16_t*>(bytes);
    // The size is in bytes: 8000 bytes of 16-bit stereo hold 2000 samples for each speaker.
    samples.resize(size / sizeof(std::int16_t) / format.channels);
    float* out = samples.data();
    for (std::size_t i = 0, count = samples.size(); i < count; ++i) {
      // Speakers take turns in the data, so in stereo speaker 1 has entries 1, 3, 5 and so on.
      // Dividing by 32768 brings the values into -1 to 1.
      const float sample = out[i] = all[i * format.channels + speaker] / 32768.f;
      if (sample > peak || -sample > peak) peak = std::abs(sample);
      // Adding each sample's share makes this the mean, which is near 0 unless the wave sits off
      // centre.
      offset += sample / count;
    }
    // SDL allocated the buffer, so SDL must free it; the samples are copied by now.
    SDL_FreeWAV(bytes);
  }

  // The level in decibels of each stretch of `window` samples, quietest first.
  std::vector<double> Levels(std::size_t window) const {
    std::vector<double> levels;
    // A tail shorter than the window is left out, and a clip shorter than one window yields an
    // empty list.
    for (const float* start = samples.data(); start + window <= samples.data() + samples.size(); start += window) {
      double energy = 0;
      for (std::size_t i = 0; i < window; ++i) energy += start[i] * start[i];
      // The mean of the squares is a power, hence the factor 10: a steady 0.1 gives 0.01, or -20
      // dB. Pure silence gives minus infinity and sorts first.
      levels.push_back(10 * std::log10(energy / window));
    }
    std::ranges::sort(levels);
    return levels;
  }

  // How sharply the wave bends at a sample, taking the clip as a loop. A click is a sharp bend.
  float BendAt(std::ptrdiff_t index) const {
    // Adding the size first lets small negative indices count back from the end: with 100 samples,
    // -1 reads sample 99.
    const auto at = [this](std::ptrdiff_t i) { return samples[(i + samples.size()) % samples.size()]; };
    // This is the second difference: a straight slope such as 0.1, 0.2, 0.3 gives 0, while a jump
    // such as 0, 0, 1 gives 1.
    return std::abs(at(index - 2) - 2 * at(index - 1) + at(index));
  }

  std::vector<float> samples;
  float peak = 0;
  double offset = 0;
};

std::vector<std::string> KeysStartingWith(const std::string& prefix) {
  std::vector<std::string> keys;
  for (const auto& file : std::filesystem::directory_iterator(AssetStore::Get().Folder() + "/audio")) {
    if (file.path().stem().string().starts_with(prefix)) keys.push_back(file.path().stem());
  }
  // Without this, an empty folder or a wrong prefix would let the loops over the keys pass without
  // checking anything.
  EXPECT_FALSE(keys.empty());
  return keys;
}

TEST(BakedClips, EffectsAreShortAudibleAndCleanAtBothEnds) {
  for (const std::string& key : KeysStartingWith("sfx_")) {
    SCOPED_TRACE(key);
    const Recording effect(key, 0);
    // This has to be an ASSERT: the calls to back() below need at least one full window of a
    // twentieth of a second.
    ASSERT_GT(effect.samples.size(), kSecond / 20);
    EXPECT_LT(effect.samples.size(), 4 * kSecond);
    EXPECT_GT(effect.Levels(kSecond / 20).back(), -27);
    EXPECT_LT(effect.Levels(kSecond / 20).back(), -10);
    EXPECT_LT(effect.peak, 0.95);
    EXPECT_NEAR(effect.offset, 0, 0.002);
    EXPECT_NEAR(effect.samples.front(), 0, 0.001);
    EXPECT_NEAR(effect.samples.back(), 0, 0.001);
    // Index 2 is the first whose three samples all lie at the start, without wrapping round to the
    // end.
    EXPECT_LT(effect.BendAt(2), 0.05);
  }
}

TEST(BakedClips, TracksAreLongEvenAndLoopWithoutASeam) {
  for (const std::string& key : KeysStartingWith("bgm_")) {
    SCOPED_TRACE(key);
    EXPECT_GE(LoadAudioClip(key)->length, 30s);
    for (int speaker = 0; speaker < AudioOutput::kSpeakers; ++speaker) {
      const Recording track(key, speaker);
      EXPECT_LT(track.peak, 0.95);
      EXPECT_NEAR(track.offset, 0, 0.002);
      const std::vector<double> levels = track.Levels(kSecond);
      // The quietest and the loudest whole second must both fall between -30 and -17 dB, which
      // keeps the track even.
      EXPECT_GT(levels.front(), -30);
      EXPECT_LT(levels.back(), -17);

      float sharpestBeforeSeam = 0;
      // These bends use only samples before the seam, since even BendAt(-1) reads just the last
      // three. BendAt(0) joins the last two samples to the first, so the seam is held to what the
      // music itself does near its end.
      for (int back = 1; back < 400; ++back) sharpestBeforeSeam = std::max(sharpestBeforeSeam, track.BendAt(-back));
      EXPECT_LE(track.BendAt(0), sharpestBeforeSeam + 0.001);
    }
  }
}

}  // namespace
}  // namespace scrapline
