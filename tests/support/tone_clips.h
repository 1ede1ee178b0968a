#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_output.h"
#include "platform/device/files.h"

namespace scrapline {

// An asset store whose clips are pure tones, so that a test can tell them apart in the mixer's output.
// Use multiples of 100 Hz.
class ToneClips {
 public:
  static constexpr float kAmplitude = 0.4f;

  AudioClipPtr Add(const std::string& key, int hertz, Seconds length) const {
    const auto frames = static_cast<std::uint32_t>(length.count() * kRate);
    std::string wav;
    const auto put = [&wav](auto... numbers) {
      (wav.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    wav += "RIFF";
    put(36 + 2 * frames);
    wav += "WAVEfmt ";
    put(16, std::int16_t{1}, std::int16_t{1}, kRate, 2 * kRate, std::int16_t{2}, std::int16_t{16});
    wav += "data";
    put(2 * frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
      put(static_cast<std::int16_t>(INT16_MAX * kAmplitude * std::sin(Phase(hertz, i))));
    }
    AddFile(key, wav);
    return LoadAudioClip(key);
  }

  void AddFile(const std::string& key, const std::string& bytes) const {
    std::filesystem::create_directories(folder_.Path() / "audio");
    WriteFileAtomically(folder_.Path() / "audio" / (key + ".wav"), bytes);
  }

  // A short stretch of the output, from after the latest changes have settled.
  static std::vector<float> Listen(AudioOutput& output) {
    output.Record(40ms);
    return output.Record(20ms);
  }

  // The volume at which the tone of that pitch sounds in a recording.
  static double VolumeOf(int hertz, const std::vector<float>& recording) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < recording.size(); ++i) sum += std::polar(1.0, Phase(hertz, i)) * double{recording[i]};
    return 2 * std::abs(sum) / recording.size() / kAmplitude;
  }

 private:
  static constexpr int kRate = AudioOutput::kSampleRate;

  static double Phase(int hertz, std::size_t frame) { return 2 * std::numbers::pi * hertz * frame / kRate; }

  TemporaryFolder folder_;
  AssetStore store_{folder_.Path()};
};

// An output on the driver that needs no sound card.
inline AudioOutput OpenTestOutput(const char* driver = "dummy") {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return AudioOutput();
}

}  // namespace scrapline
