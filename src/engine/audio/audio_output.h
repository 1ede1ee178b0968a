#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/seconds.h"
#include "engine/audio/audio_clip.h"

namespace scrapline {

// One playing of a clip on the sound device. The main thread steers it while the mixer's thread runs it.
// Volume changes and stops glide over a few milliseconds, so they never click.
class AudioVoice {
 public:
  AudioVoice(std::size_t clipFrames, float gain, bool loop);

  void SetGain(float gain) { targetGain_ = gain; }
  void SetLoop(bool loop) { loop_ = loop; }
  void Stop() { stopping_ = true; }

  bool IsLooping() const { return loop_ && !stopping_; }
  bool IsOver() const { return over_; }

  // For the mixer's thread: applies the voice to the next stereo frames of its endlessly repeated clip.
  void Shape(std::span<std::int16_t> samples);

 private:
  std::atomic<float> targetGain_;
  std::atomic<bool> loop_;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> over_ = false;
  const std::size_t clipFrames_;
  std::size_t frame_ = 0;
  float gain_;
};

// The sound device, open while this lives; one at a time. Without an AudioOutput, or when the machine has no
// device, the game is silent and otherwise the same: nothing that the game can observe depends on it.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kSpeakers = 2;

  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool IsOpen() const { return device_ != nullptr; }

  // Holds everything that is sounding, for while the game is in the background.
  void SetPaused(bool paused);

  // Starts a clip on the open output. Null when there is none. A long clip sounds once it has been read, a few
  // hundredths of a second later; one that cannot be read is logged and silent.
  static std::shared_ptr<AudioVoice> Play(const AudioClip& clip, float gain, bool loop);

  // Waits for the next `length` of what the speakers get, and returns their average, from -1 to 1.
  // Throws when the output is not open.
  std::vector<float> Record(Seconds length);

 private:
  class Device;
  static Device* current_;
  std::unique_ptr<Device> device_;
};

}  // namespace scrapline
