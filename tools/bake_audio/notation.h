// Written music: note names, chords and bars. Notes are numbered in semitones, with C4 at 60.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

// The steps that share a bar evenly.
using Bar = std::vector<std::string>;

// A step that sounds, with the "-" steps that prolong it counted in.
struct Strike {
  std::string step;
  double start = 0;  // in bars
  double length = 0;
};

// Cuts words into bars at "|". A drum word such as "x..o" counts one step a letter.
std::vector<Bar> ReadBars(std::span<const std::string> words);

// The strikes of `barCount` bars, for which the line repeats as often as needed.
std::vector<Strike> Strikes(const std::vector<Bar>& line, std::size_t barCount);

int NoteNumber(std::string_view name);
float Hertz(int note);

// The notes of a step: names joined by "+", a drum stroke, a degree of the chord, or "*" for the whole chord.
// The chord is laid out from `lowestNote` upward.
std::vector<int> NotesOf(std::string_view step, std::string_view chord, int lowestNote);

// 1, or less for the soft drum stroke "o".
float Strength(std::string_view step);

}  // namespace scrapline
