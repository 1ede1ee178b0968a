// What the .sound files describe. assets/audio/README.md explains the language.
// Times are seconds, pitches hertz, levels decibels below full scale.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "notation.h"

namespace scrapline {

// A value that starts at `from` and settles on `to`, having gone about two thirds of the way after `time`.
struct Sweep {
  float from = 0;
  float to = 0;
  float time = 1;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One oscillator with its filters and envelope.
struct Layer {
  Wave wave = Wave::Sine;
  float at = 0;
  float gain = 1;

  std::optional<Sweep> hz;  // Without it the layer follows the note, times `ratio`.
  Sweep ratio{1, 1};
  float width = 0.5f;
  float fm = 0;
  Sweep index;
  float vibrato = 0;
  float tremolo = 0;
  float rate = 5.5f;

  std::optional<Sweep> lowpass;
  std::optional<Sweep> bandpass;
  std::optional<Sweep> highpass;
  float resonance = 0.7f;
  float drive = 0;

  float attack = 0.003f;
  float decay = 0.3f;
  float sustain = 0;
  float hold = 0;
  float release = 0.06f;
};

using Instrument = std::vector<Layer>;

// Notes that an effect plays on an instrument.
struct Phrase {
  std::string instrument;
  float at = 0;
  float step = 0.1f;
  float gain = 1;
  Bar steps;
};

struct Effect {
  std::string key;
  float level = -16;
  float room = 0;
  std::vector<Layer> layers;
  std::vector<Phrase> phrases;
};

// One player of a track's band.
struct Player {
  std::string name;
  std::string instrument;
  float level = -24;
  float pan = 0;
  float room = 0;
  float echo = 0;
  int lowestNote = 48;
};

struct Section {
  std::vector<Bar> chords;                        // Also gives the section its length.
  std::map<std::string, std::vector<Bar>> lines;  // By player. A short line repeats.
};

struct Track {
  std::string key;
  float bpm = 120;
  float swing = 0;
  float level = -20;
  std::vector<Player> players;
  std::map<std::string, Section> sections;
  std::vector<std::string> order;
};

struct Recipes {
  std::map<std::string, Instrument> instruments;
  std::vector<Effect> effects;
  std::vector<Track> tracks;
};

// Adds a file's contents to `recipes`. Throws with the file and line of a mistake.
void ReadRecipes(const std::string& path, Recipes& recipes);

}  // namespace scrapline
