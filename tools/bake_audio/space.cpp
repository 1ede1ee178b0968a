/*
 * Computes reverberation and echoes as separate stereo signals, leaving the dry sound for the
 * caller to mix in. Room sends the input through three diffusers in series, then into four delay
 * lines whose dulled outputs feed back into one another. Echo needs no feedback loop, as it
 * filters one copy again and again and adds it at growing offsets.
 */
#include "space.h"

namespace scrapline {
namespace {

constexpr double kRoomTailSeconds = 2;
constexpr float kRoomFeedback = 0.74f;
constexpr float kRoomBrightness = 0.45f;
constexpr float kDiffusion = 0.6f;
// Keeps silent stretches clear of denormal numbers, which are very slow.
constexpr float kHum = 1e-15f;

constexpr int kEchoRepeats = 5;
constexpr float kEchoFeedback = 0.45f;
constexpr float kEchoBrightness = 0.4f;

class DelayLine {
 public:
  explicit DelayLine(std::size_t length) : samples_(length) {}

  // The sample pushed a full length ago. Push overwrites it, so it has to be read first.
  float Oldest() const { return samples_[next_]; }

  void Push(float sample) {
    samples_[next_] = sample;
    if (++next_ == samples_.size()) next_ = 0;
  }

  // Smears a sound in time without colouring it.
  float Diffuse(float input) {
    const float stored = input + kDiffusion * Oldest();
    const float output = Oldest() - kDiffusion * stored;
    Push(stored);
    return output;
  }

 private:
  Samples samples_;
  std::size_t next_ = 0;
};

}  // namespace

// Four delay lines of prime lengths that feed one another.
Stereo Room(const Samples& sound) {
  std::array diffusers{DelayLine(149), DelayLine(383), DelayLine(613)};
  std::array walls{DelayLine(1493), DelayLine(1867), DelayLine(2347), DelayLine(2789)};
  std::array<float, 4> heard{};
  const std::size_t length = sound.size() + SampleCount(kRoomTailSeconds);
  Stereo room{Samples(length), Samples(length)};
  for (std::size_t i = 0; i < length; ++i) {
    float input = (i < sound.size() ? sound[i] : 0) + kHum;
    for (DelayLine& diffuser : diffusers) input = diffuser.Diffuse(input);
    float sum = 0;
    for (std::size_t wall = 0; wall < walls.size(); ++wall) {
      heard[wall] += kRoomBrightness * (walls[wall].Oldest() - heard[wall]);
      sum += heard[wall];
    }
    for (std::size_t wall = 0; wall < walls.size(); ++wall) {
      // Taking half the sum from each line keeps the total energy: outputs 1, 0, 0, 0 become 0.5,
      // -0.5, -0.5, -0.5. The decay thus comes from the feedback factor below 1 and the dulling.
      // All four lines are read before any is pushed, so they mix the same moment.
      walls[wall].Push(input / 2 + kRoomFeedback * (heard[(wall + 1) % walls.size()] - sum / 2));
    }
    room[0][i] = heard[0] - heard[2];
    room[1][i] = heard[1] - heard[3];
  }
  return room;
}

Stereo Echo(const Samples& sound, std::size_t delay) {
  Stereo echoes;
  Samples repeat = sound;
  float gain = 1;
  for (int count = 1; count <= kEchoRepeats; ++count) {
    float dulled = 0;
    for (float& sample : repeat) sample = dulled += kEchoBrightness * (sample + kHum - dulled);
    // Odd repeats go to channel 1 and even ones to channel 0, with gains 1, 0.45, 0.2025 and so
    // on. The last repeat is odd, so channel 1 ends one delay later than channel 0.
    Add(echoes[count % 2], repeat, count * delay, gain);
    gain *= kEchoFeedback;
  }
  return echoes;
}

}  // namespace scrapline
