/*
 * Renders effects and tracks to samples and brings them to the level they ask for. An effect is
 * built from its own layers and its phrases, while a track adds up its players, each performed
 * over the whole order of sections by Perform. In both, the gain is the wanted level divided by
 * the measured loudness, so measuring has to follow the steps that shape the sound. Sounds that
 * run past the end of a track are folded back into its start.
 */
#include "mixdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "synth.h"

namespace scrapline {
namespace {

constexpr int kEffectNote = 69;  // What an effect's own layers and drum strokes take for their note.
constexpr double kEffectWindowSeconds = 0.05;
constexpr double kEffectFadeSeconds = 0.02;
constexpr float kInaudible = 0.002f;
constexpr float kOffsetLeak = 0.997f;  // A high-pass near 20 Hz.

constexpr double kPlayerWindowSeconds = 1;
constexpr double kTrackWindowSeconds = 4;
constexpr int kBeatsPerBar = 4;
// Three quarters of a beat: at 120 beats a minute a bar lasts 2 seconds and the echo comes after
// 0.375.
constexpr double kEchoBars = 3.0 / 16;

const Instrument& FindInstrument(const Recipes& recipes, const std::string& name) {
  if (!recipes.instruments.contains(name)) throw std::runtime_error(fmt::format("unknown instrument \"{}\"", name));
  return recipes.instruments.at(name);
}

// The phrase counts as a single bar, so a strike's start and length are shares of its whole
// duration. With 8 steps of 0.1 seconds, the fourth starts at 0.375 * 0.8 = 0.3. There is no chord
// here, so a step that asks for one throws.
void AddPhrase(Samples& sound, const Phrase& phrase, const Instrument& instrument) {
  const double seconds = phrase.step * phrase.steps.size();
  for (const Strike& strike : Strikes({phrase.steps}, 1)) {
    for (int note : NotesOf(strike.step, "", kEffectNote)) {
      Add(sound, RenderNote(instrument, Hertz(note), strike.length * seconds),
          SampleCount(phrase.at + strike.start * seconds), phrase.gain * Strength(strike.step));
    }
  }
}

// Short low thumps are lopsided; a speaker wants them centred on zero.
void RemoveOffset(Samples& sound) {
  float previous = 0;
  float centred = 0;
  for (float& sample : sound) {
    // Each output is the change in the input plus most of the last output, so a constant offset
    // dies away. The raw sample must be remembered before it is overwritten.
    centred = kOffsetLeak * centred + sample - previous;
    previous = sample;
    sample = centred;
  }
}

// Cuts the quiet end first and then fades what is left, so that the new last sample is multiplied
// by zero. A clip that is quiet throughout ends up empty, and the fade then does nothing.
void TrimTail(Samples& sound) {
  while (!sound.empty() && std::abs(sound.back()) < kInaudible) sound.pop_back();
  const std::size_t fade = std::min(sound.size(), SampleCount(kEffectFadeSeconds));
  for (std::size_t i = 0; i < fade; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / fade;
}

double BarSeconds(const Track& track) { return kBeatsPerBar * 60.0 / track.bpm; }

// A section is as long as its chords, whatever its players' lines hold, and counts again each time
// the order names it.
std::size_t LoopLength(const Track& track) {
  std::size_t bars = 0;
  for (const std::string& name : track.order) bars += track.sections.at(name).chords.size();
  if (bars == 0) throw std::runtime_error("it has no bars");
  return SampleCount(bars * BarSeconds(track));
}

// Moves the middle of every beat later by `swing` of half a beat. Positions are in bars.
double Swung(double position, double swing) {
  // With a swing of 1/3, the middle of a beat moves from 0.5 to 0.5 + 1/3 * 0.5 = 0.67 beats,
  // while a position on the beat stays put.
  const double beats = position * kBeatsPerBar;
  const double nearnessToMiddle = 0.5 - std::abs(beats - std::floor(beats) - 0.5);
  return (beats + swing * nearnessToMiddle) / kBeatsPerBar;
}

// The position counts from the start of the section, and the chords of a bar share it evenly. In a
// bar of two chords, 2.5 picks the second chord of the third bar.
const std::string& ChordAt(const Section& section, double position) {
  const Bar& bar = section.chords[static_cast<std::size_t>(position)];
  return bar[static_cast<std::size_t>((position - std::floor(position)) * bar.size())];
}

Samples Perform(const Track& track, const Player& player, const Instrument& instrument) {
  Samples sound(LoopLength(track));
  std::map<std::pair<int, std::size_t>, Samples> rendered;  // By note and length: most notes come many times.
  std::size_t firstBar = 0;
  for (const std::string& name : track.order) {
    const Section& section = track.sections.at(name);
    const auto line = section.lines.find(player.name);
    // A player without a line rests through the section, but `firstBar` still moves on so that
    // later sections start on time.
    const bool plays = line != section.lines.end();
    for (const Strike& strike : plays ? Strikes(line->second, section.chords.size()) : std::vector<Strike>{}) {
      const double start = Swung(firstBar + strike.start, track.swing) * BarSeconds(track);
      // Start and end are both swung, so a note still ends where the next one begins.
      const double seconds = Swung(firstBar + strike.start + strike.length, track.swing) * BarSeconds(track) - start;
      // The chord is looked up at the written position, before swing, so a delayed note keeps the
      // chord it was written under.
      for (int note : NotesOf(strike.step, ChordAt(section, strike.start), player.lowestNote)) {
        Samples& samples = rendered[{note, SampleCount(seconds)}];
        if (samples.empty()) samples = RenderNote(instrument, Hertz(note), seconds);
        Add(sound, samples, SampleCount(start), Strength(strike.step));
      }
    }
    firstBar += section.chords.size();
  }
  Wrap(sound, LoopLength(track));
  return sound;
}

}  // namespace

Samples MixEffect(const Effect& effect, const Recipes& recipes) {
  Samples sound = RenderNote(effect.layers, Hertz(kEffectNote), 0);
  for (const Phrase& phrase : effect.phrases) AddPhrase(sound, phrase, FindInstrument(recipes, phrase.instrument));
  if (effect.room > 0) Add(sound, Room(sound)[0], 0, effect.room);
  // The offset goes before loudness is measured, so that it does not count towards it. Trimming
  // comes last because its threshold is meant for the final level.
  RemoveOffset(sound);
  Amplify(sound, FromDecibels(effect.level) / Loudness(sound, kEffectWindowSeconds));
  TrimTail(sound);
  return sound;
}

Stereo MixTrack(const Track& track, const Recipes& recipes) {
  Stereo mix;
  Samples toRoom;
  Samples toEcho;
  for (const Player& player : track.players) {
    const Samples sound = Perform(track, player, FindInstrument(recipes, player.instrument));
    const float gain = FromDecibels(player.level) / Loudness(sound, kPlayerWindowSeconds);
    // The squares of the two gains add up to the same total at each pan: 1 and 1 in the middle,
    // about 0.71 and 1.22 at 0.5. Pan must stay within -1 to 1.
    Add(mix[0], sound, 0, gain * std::sqrt(1 - player.pan));
    Add(mix[1], sound, 0, gain * std::sqrt(1 + player.pan));
    // The sends are summed before panning, so that one room and one echo serve all the players.
    if (player.room > 0) Add(toRoom, sound, 0, gain * player.room);
    if (player.echo > 0) Add(toEcho, sound, 0, gain * player.echo);
  }
  const Stereo room = Room(toRoom);
  const Stereo echo = Echo(toEcho, SampleCount(kEchoBars * BarSeconds(track)));
  float loudness = 0;
  for (std::size_t side = 0; side < mix.size(); ++side) {
    Add(mix[side], room[side], 0, 1);
    Add(mix[side], echo[side], 0, 1);
    Wrap(mix[side], LoopLength(track));
    loudness = std::max(loudness, Loudness(mix[side], kTrackWindowSeconds));
  }
  // One factor, taken from the louder side, scales both and so keeps the balance between them.
  for (Samples& side : mix) Amplify(side, FromDecibels(track.level) / loudness);
  return mix;
}

}  // namespace scrapline
