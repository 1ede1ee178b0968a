/*
 * Turns written music into timed strikes and note numbers. ReadBars cuts words into steps, Strikes
 * gives those steps a place and length in bars, and NotesOf decides from the look of a step
 * whether it is a drum stroke, part of a chord or a list of note names. The functions keep no
 * state between calls, and text they cannot read throws.
 */
#include "notation.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

#include "base/text.h"

namespace scrapline {
namespace {

constexpr int kOctave = 12;
constexpr float kSoftStroke = 0.45f;

// Takes a letter and its accidental off the front of `text`; gives semitones above C.
int TakePitchClass(std::string_view& text) {
  // The place of a letter in this string is its distance from C in semitones, with spaces for the
  // black keys: D is 2, F is 5.
  const std::size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
  if (letter == text.npos) throw std::runtime_error(fmt::format("\"{}\" is no note or chord", text));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  // The result may leave 0..11, as "Cb" gives -1. NoteNumber then makes "Cb4" 59, just below C4.
  return static_cast<int>(letter) + accidental;
}

const std::vector<int>& Intervals(std::string_view quality) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"sus", {0, 5, 7}}, {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}};
  const auto found = kQualities.find(quality);
  if (found == kQualities.end()) throw std::runtime_error(fmt::format("unknown kind of chord \"{}\"", quality));
  return found->second;
}

// A remainder in C++ can be negative, hence the added octave. For a lowest note of 60 and pitch
// class 9, -51 % 12 is -3, which becomes 9 and gives 69.
int FirstAtOrAbove(int lowestNote, int pitchClass) {
  return lowestNote + ((pitchClass - lowestNote) % kOctave + kOctave) % kOctave;
}

std::vector<int> ChordNotes(std::string_view step, std::string_view chord, int lowestNote) {
  // This takes the root off the front of `chord`, so the next line sees just the quality: "Am7"
  // gives 9 and leaves "m7".
  const int root = TakePitchClass(chord);
  const std::vector<int>& intervals = Intervals(chord);
  if (step == "*") {
    // Keeping every chord within one octave makes the voices move by small steps.
    std::vector<int> notes;
    // Each tone is placed separately, so a G chord from 60 comes out as 67, 71, 62.
    for (int interval : intervals) notes.push_back(FirstAtOrAbove(lowestNote, root + interval));
    return notes;
  }
  const int degree = std::stoi(std::string(step)) - 1;
  // Chords stack in thirds, so 1, 3, 5 and 7 are degrees, as are 8, 10, 12 and 14 an octave up,
  // but 2, 4 and 6 are refused.
  if (degree < 0 || degree % 7 % 2 != 0) throw std::runtime_error(fmt::format("{} is no degree of a chord", step));
  const std::size_t tone = degree % 7 / 2;
  // A chord of three tones has no seventh, so degree 7 falls back to the root an octave higher.
  const int interval = tone < intervals.size() ? intervals[tone] : kOctave;
  return {FirstAtOrAbove(lowestNote, root) + degree / 7 * kOctave + interval};
}

}  // namespace

std::vector<Bar> ReadBars(std::span<const std::string> words) {
  // One bar is open from the start, so words without "|" still form a bar. A "|" at the end leaves
  // an empty bar behind.
  std::vector<Bar> bars(1);
  for (const std::string& word : words) {
    if (word == "|") {
      bars.emplace_back();
    } else if (word.find_first_not_of("xo.") == word.npos) {
      for (char stroke : word) bars.back().emplace_back(1, stroke);
    } else {
      bars.back().push_back(word);
    }
  }
  return bars;
}

// The line must hold at least one bar when `barCount` is above zero, as its size is a divisor.
std::vector<Strike> Strikes(const std::vector<Bar>& line, std::size_t barCount) {
  std::vector<Strike> strikes;
  bool sounding = false;
  for (std::size_t barIndex = 0; barIndex < barCount; ++barIndex) {
    const Bar& bar = line[barIndex % line.size()];
    const double stepLength = 1.0 / bar.size();
    for (std::size_t i = 0; i < bar.size(); ++i) {
      if (bar[i] == "-") {
        // The flag carries over bar lines, so a note can be held into the next bar. After a rest
        // "-" adds nothing: "C4 - . -" is one strike of half a bar.
        if (sounding) strikes.back().length += stepLength;
        continue;
      }
      sounding = bar[i] != ".";
      if (sounding) strikes.push_back({bar[i], barIndex + i * stepLength, stepLength});
    }
  }
  return strikes;
}

int NoteNumber(std::string_view name) {
  std::string_view octave = name;
  const int pitchClass = TakePitchClass(octave);
  if (octave.size() != 1 || !std::isdigit(octave[0])) throw std::runtime_error(fmt::format("\"{}\" is no note", name));
  // The octave is a single digit, and adding one puts C4 at (4 + 1) * 12 = 60.
  return (octave[0] - '0' + 1) * kOctave + pitchClass;
}

float Hertz(int note) { return 440 * std::exp2((note - 69) / static_cast<float>(kOctave)); }

std::vector<int> NotesOf(std::string_view step, std::string_view chord, int lowestNote) {
  // Both strokes sound the same note and differ only in Strength.
  if (step == "x" || step == "o") return {lowestNote};
  if (step == "*" || std::isdigit(step.front())) return ChordNotes(step, chord, lowestNote);
  std::vector<int> notes;
  for (std::string_view name : Split(step, '+')) notes.push_back(NoteNumber(name));
  return notes;
}

float Strength(std::string_view step) { return step == "o" ? kSoftStroke : 1; }

}  // namespace scrapline
