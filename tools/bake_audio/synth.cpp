/*
 * Renders a note by giving each layer of the instrument a voice of its own and adding the results
 * at the layers' start times. A voice works in blocks: Tune sets the pitch and the filter cutoffs
 * once per block, then each sample goes from Oscillate through Shape and is scaled by the
 * envelope. Phases and filter states carry over from block to block, which keeps the wave
 * continuous while its settings move.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"

namespace scrapline {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
constexpr float kHighestHertz = 18000;
// A decay falls by this many powers of e (about 45 dB) in its time.
constexpr float kDecayDepth = 5.2f;
// Sweeps and the envelope are worked out once for this many samples.
constexpr std::size_t kBlock = 16;

float ValueAt(const Sweep& sweep, float time) {
  return sweep.to + (sweep.from - sweep.to) * std::exp(-time / sweep.time);
}

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  struct Outputs {
    float low, band, high;
  };

  void Tune(float hertz, float resonance) {
    // The tangent grows without bound towards half the sample rate, 22050 Hz, hence the cap.
    slope_ = std::tan(kPi * std::min(hertz, kHighestHertz) / kSampleRate);
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Outputs Run(float input) {
    const float band = scale_ * (bandState_ + slope_ * (input - lowState_));
    const float low = lowState_ + slope_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    // Scaling the band by the damping holds its peak at the input's level whatever the resonance.
    return {low, band * damping_, input - damping_ * band - low};
  }

 private:
  float slope_ = 0, damping_ = 1, scale_ = 1;
  float bandState_ = 0, lowState_ = 0;
};

float Fraction(float turns) { return turns - std::floor(turns); }

// A sawtooth whose jump is rounded over two samples, so that high notes do not alias.
float Saw(float phase, float step) {
  const float raw = 2 * phase - 1;
  // Either side of the wrap the correction grows to 1, so the value meets at 0 instead of jumping
  // from 1 to -1.
  if (phase < step) return raw + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return raw - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return raw;
}

class LayerVoice {
 public:
  LayerVoice(const Layer& layer, float noteHertz, float noteSeconds, std::uint64_t seed)
      : layer_(layer), noteHertz_(noteHertz), noise_(seed) {
    // Without a sustain level the layer runs its attack and decay however long the note is. An
    // explicit hold overrides both cases.
    const float unheld = layer.sustain > 0 ? noteSeconds : layer.attack + layer.decay;
    releaseAt_ = layer.hold > 0 ? layer.hold : unheld;
  }

  Samples Render() {
    // Rounds up to whole blocks, as the loop below fills a block at a time. The default layer
    // lasts 0.363 s or 16008 samples, which become 1001 blocks or 16016 samples.
    Samples sound((SampleCount(releaseAt_ + layer_.release) / kBlock + 1) * kBlock);
    for (std::size_t start = 0; start < sound.size(); start += kBlock) {
      const float time = static_cast<float>(start) / kSampleRate;
      Tune(time);
      // The envelope is interpolated between the block's two ends, since a gain that moved in
      // steps would be heard as a buzz.
      const float from = Envelope(time);
      const float to = Envelope(time + static_cast<float>(kBlock) / kSampleRate);
      for (std::size_t i = 0; i < kBlock; ++i)
        sound[start + i] = Shape(Oscillate()) * (from + (to - from) * i / kBlock);
    }
    return sound;
  }

 private:
  void Tune(float time) {
    const float hertz = layer_.hz ? ValueAt(*layer_.hz, time) : noteHertz_ * ValueAt(layer_.ratio, time);
    // Vibrato is in semitones: a twelfth of an octave for each unit, up and down.
    const float bend = std::exp2(layer_.vibrato / 12 * std::sin(kTurn * layer_.rate * time));
    step_ = std::min(hertz * bend, kHighestHertz) / kSampleRate;
    index_ = ValueAt(layer_.index, time);
    if (layer_.lowpass) lowpass_.Tune(ValueAt(*layer_.lowpass, time), layer_.resonance);
    if (layer_.bandpass) bandpass_.Tune(ValueAt(*layer_.bandpass, time), layer_.resonance);
    // The highpass takes the default resonance, so a layer's own setting sharpens only the other
    // two filters.
    if (layer_.highpass) highpass_.Tune(ValueAt(*layer_.highpass, time), Layer{}.resonance);
  }

  float Envelope(float time) const {
    const float rise = std::min(time / layer_.attack, 1.f);
    const float fall = std::exp(-kDecayDepth * std::max(time - layer_.attack, 0.f) / layer_.decay);
    // Falls from 1 to 0 over the release and is squared below, so halfway through a quarter of the
    // level is left.
    const float left = std::clamp(1 - (time - releaseAt_) / layer_.release, 0.f, 1.f);
    const float flutter = 1 - layer_.tremolo * (0.5f - 0.5f * std::cos(kTurn * layer_.rate * time));
    return rise * (layer_.sustain + (1 - layer_.sustain) * fall) * left * left * flutter;
  }

  float Oscillate() {
    phase_ = Fraction(phase_ + step_);
    float phase = phase_;
    if (layer_.fm > 0) {
      modulatorPhase_ = Fraction(modulatorPhase_ + step_ * layer_.fm);
      // The index is in radians and is turned into turns here. Only the local phase is shifted, so
      // the pitch does not drift.
      phase = Fraction(phase + index_ / kTurn * std::sin(kTurn * modulatorPhase_));
    }
    switch (layer_.wave) {
      case Wave::Sine:
        return std::sin(kTurn * phase);
      case Wave::Triangle:
        return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
      case Wave::Square:
        // Two saws `width` apart leave a pulse without any offset: at width 0.25 it is -0.5 for
        // three quarters of the turn and 1.5 for the rest.
        return Saw(phase, step_) - Saw(Fraction(phase + layer_.width), step_);
      case Wave::Saw:
        return Saw(phase, step_);
      case Wave::Noise:
        break;
    }
    return noise_.Range(-1, 1);
  }

  float Shape(float sample) {
    // Drive comes before the filters, so they also dull the overtones that it adds.
    if (layer_.drive > 0) sample = std::tanh(sample * layer_.drive);
    if (layer_.lowpass) sample = lowpass_.Run(sample).low;
    if (layer_.bandpass) sample = bandpass_.Run(sample).band;
    if (layer_.highpass) sample = highpass_.Run(sample).high;
    return sample;
  }

  // Held by reference, so the layer has to outlive the voice.
  const Layer& layer_;
  float noteHertz_;
  float releaseAt_;
  Random noise_;
  float step_ = 0, phase_ = 0, modulatorPhase_ = 0, index_ = 0;
  Filter lowpass_, bandpass_, highpass_;
};

}  // namespace

Samples RenderNote(const Instrument& instrument, float hertz, float seconds) {
  Samples note;
  std::uint64_t seed = 0;
  for (const Layer& layer : instrument) {
    // Each layer gets its own seed, counted from 1, so noise layers differ from one another yet
    // repeat exactly on the next run.
    Add(note, LayerVoice(layer, hertz, seconds, ++seed).Render(), SampleCount(layer.at), layer.gain);
  }
  return note;
}

}  // namespace scrapline
