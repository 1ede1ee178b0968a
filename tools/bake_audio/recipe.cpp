/*
 * Reads recipe files into one shared set of instruments, effects and tracks. Line splits a line
 * into words and settings, and Reader passes it to the function for the block that the last
 * heading opened. Settings are removed as they are used, so whatever remains after a line was
 * handled is an unknown name and an error. Names must be introduced before some uses: players
 * before their lines in a section, and sections before an order or `like` that mentions them.
 */
#include "recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "base/text.h"

namespace scrapline {
namespace {

// Every sensible division of a bar divides this; any other count of steps is a slip of the pen.
constexpr std::size_t kTicksPerBar = 96;

float ReadNumber(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  if (!number) throw std::runtime_error(fmt::format("\"{}\" is no number", text));
  return *number;
}

// "440", or "900>200/0.05".
Sweep ReadSweep(std::string_view text) {
  const std::size_t arrow = text.find('>');
  // A lone number becomes a sweep that starts and ends at the same value.
  if (arrow == text.npos) return {ReadNumber(text), ReadNumber(text)};
  const std::vector<std::string_view> rest = Split(text.substr(arrow + 1), '/');
  // The time is compulsory once there is an arrow, so "900>200" alone is refused.
  if (rest.size() != 2) throw std::runtime_error(fmt::format("\"{}\" should read from>to/time", text));
  return {ReadNumber(text.substr(0, arrow)), ReadNumber(rest[0]), ReadNumber(rest[1])};
}

// A line's plain words and its name=value settings.
class Line {
 public:
  // Repeated spaces give empty words, which are skipped. A word that starts with "#" begins a
  // remark that runs to the end of the line, while the sharp inside "C#4" is left alone. When a
  // setting appears twice, the later one wins.
  explicit Line(std::string_view text) {
    for (std::string_view word : Split(text, ' ')) {
      if (word.empty()) continue;
      if (word.starts_with('#')) break;
      const std::size_t equals = word.find('=');
      if (equals == word.npos) {
        words_.emplace_back(word);
      } else {
        settings_[std::string(word.substr(0, equals))] = word.substr(equals + 1);
      }
    }
  }

  // Looks at words alone. A line that holds nothing but settings is therefore not read, and
  // CheckAllTaken then rejects it.
  bool IsEmpty() const { return words_.empty(); }

  const std::string& Word(std::size_t index) const {
    if (index >= words_.size()) throw std::runtime_error("the line ends too soon");
    return words_[index];
  }

  // Going through Word checks that at least one word is there. The span points into this line and
  // must not outlive it.
  std::span<const std::string> WordsFrom(std::size_t index) const { return {&Word(index), words_.size() - index}; }

  // Removes the setting as it hands it over, which is what lets CheckAllTaken find the leftovers.
  // An absent setting gives an empty result.
  std::optional<std::string> Take(const std::string& name) {
    auto setting = settings_.extract(name);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
  }

  // Leaves `value` alone when the line does not set it.
  void Take(const std::string& name, float& value) {
    if (const auto text = Take(name)) value = ReadNumber(*text);
  }

  // Serves fields that are a sweep or an optional one. For a float field the compiler prefers the
  // plain overload above.
  template <class SweepOrOptional>
  void Take(const std::string& name, SweepOrOptional& value) {
    if (const auto text = Take(name)) value = ReadSweep(*text);
  }

  void CheckAllTaken() const {
    if (!settings_.empty()) throw std::runtime_error(fmt::format("unknown setting \"{}\"", settings_.begin()->first));
  }

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> settings_;
};

Wave ReadWave(const std::string& name) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                     {"triangle", Wave::Triangle},
                                                     {"square", Wave::Square},
                                                     {"saw", Wave::Saw},
                                                     {"noise", Wave::Noise}};
  if (!kWaves.contains(name)) throw std::runtime_error(fmt::format("unknown wave \"{}\"", name));
  return kWaves.at(name);
}

// The type of each field decides whether its text is read as a number or as a sweep. A new field
// needs a line here, or its setting will be reported as unknown.
Layer ReadLayer(Line& line) {
  Layer layer{.wave = ReadWave(line.Word(0))};
  line.Take("at", layer.at);
  line.Take("gain", layer.gain);
  line.Take("hz", layer.hz);
  line.Take("ratio", layer.ratio);
  line.Take("width", layer.width);
  line.Take("fm", layer.fm);
  line.Take("index", layer.index);
  line.Take("vibrato", layer.vibrato);
  line.Take("tremolo", layer.tremolo);
  line.Take("rate", layer.rate);
  line.Take("lowpass", layer.lowpass);
  line.Take("bandpass", layer.bandpass);
  line.Take("highpass", layer.highpass);
  line.Take("resonance", layer.resonance);
  line.Take("drive", layer.drive);
  line.Take("attack", layer.attack);
  line.Take("decay", layer.decay);
  line.Take("sustain", layer.sustain);
  line.Take("hold", layer.hold);
  line.Take("release", layer.release);
  return layer;
}

// The step length is in seconds, so the number of steps is free and not checked as in
// ReadEvenBars. "play pluck C4 - E4 step=0.1" lasts 0.3 seconds, with C4 held for 0.2.
Phrase ReadPhrase(Line& line) {
  Phrase phrase{.instrument = line.Word(1), .steps = ReadBars(line.WordsFrom(2)).front()};
  line.Take("at", phrase.at);
  line.Take("step", phrase.step);
  line.Take("gain", phrase.gain);
  return phrase;
}

// The instrument's name is kept as text and looked up when the track is mixed, so its block may
// come later or in another file. The lowest note is written as a name, so "lowest=C3" gives 48.
Player ReadPlayer(Line& line) {
  Player player{.name = line.Word(1), .instrument = line.Word(2)};
  line.Take("level", player.level);
  line.Take("pan", player.pan);
  line.Take("room", player.room);
  line.Take("echo", player.echo);
  if (const auto lowest = line.Take("lowest")) player.lowestNote = NoteNumber(*lowest);
  return player;
}

std::vector<Bar> ReadEvenBars(const Line& line) {
  std::vector<Bar> bars = ReadBars(line.WordsFrom(1));
  for (const Bar& bar : bars) {
    // Bars of 3, 4, 16 or 32 steps pass, while 5 or 7 do not divide 96 and fail. The test for an
    // empty bar has to come first, since its size would be a zero divisor.
    if (bar.empty() || kTicksPerBar % bar.size() != 0) {
      throw std::runtime_error(fmt::format("a bar of {} steps", bar.size()));
    }
  }
  return bars;
}

// Follows a file line by line. Each heading opens a block that takes the lines up to the next heading.
class Reader {
 public:
  explicit Reader(Recipes& recipes) : recipes_(recipes) {}

  // Headings are tested before the open block gets the line, so the three heading words cannot
  // start a line inside a block.
  void Read(Line& line) {
    const std::string& word = line.Word(0);
    if (word == "instrument") return OpenInstrument(line);
    if (word == "effect") return OpenEffect(line);
    if (word == "track") return OpenTrack(line);
    // No block is open until the first heading of the file.
    if (!readBlockLine_) throw std::runtime_error("expected an instrument, an effect or a track");
    (this->*readBlockLine_)(line);
  }

 private:
  void OpenInstrument(Line& line) {
    const auto [instrument, isNew] = recipes_.instruments.try_emplace(line.Word(1));
    // Names must be unique across all the files read into the same recipes.
    if (!isNew) throw std::runtime_error("a second instrument of this name");
    // The pointer is used until the next heading, and no instrument is added in between.
    instrument_ = &instrument->second;
    readBlockLine_ = &Reader::ReadInstrumentLine;
  }

  void OpenEffect(Line& line) {
    // The lines that follow find this effect again as the last one in the list.
    Effect& effect = recipes_.effects.emplace_back(Effect{.key = line.Word(1)});
    line.Take("level", effect.level);
    line.Take("room", effect.room);
    readBlockLine_ = &Reader::ReadEffectLine;
  }

  void OpenTrack(Line& line) {
    Track& track = recipes_.tracks.emplace_back(Track{.key = line.Word(1)});
    line.Take("bpm", track.bpm);
    line.Take("swing", track.swing);
    line.Take("level", track.level);
    // Without this, a line of chords placed before the new track's first section would go into a
    // section of the track before.
    section_ = nullptr;
    readBlockLine_ = &Reader::ReadTrackLine;
  }

  void ReadInstrumentLine(Line& line) { instrument_->push_back(ReadLayer(line)); }

  void ReadEffectLine(Line& line) {
    Effect& effect = recipes_.effects.back();
    if (line.Word(0) == "play") {
      effect.phrases.push_back(ReadPhrase(line));
    } else {
      effect.layers.push_back(ReadLayer(line));
    }
  }

  // A first word that is none of the three keywords is taken for "chords" or a player's name.
  void ReadTrackLine(Line& line) {
    Track& track = recipes_.tracks.back();
    const std::string& word = line.Word(0);
    if (word == "player") {
      track.players.push_back(ReadPlayer(line));
    } else if (word == "section") {
      OpenSection(track, line);
    } else if (word == "order") {
      // Names may repeat, and a further order line adds to the list.
      for (const std::string& name : line.WordsFrom(1)) track.order.push_back(CheckSection(track, name));
    } else {
      ReadSectionLine(track, line);
    }
  }

  void OpenSection(Track& track, Line& line) {
    const auto model = line.Take("like");
    // Naming a section again reopens it with what it holds, and its first new lines then replace
    // the old ones.
    section_ = &track.sections[line.Word(1)];
    // This is a copy, so later changes to the model do not reach the new section.
    if (model) *section_ = track.sections.at(CheckSection(track, *model));
    linesBegun_.clear();
  }

  // A player's first line in a section replaces the one taken over with `like`; further ones continue it.
  void ReadSectionLine(const Track& track, const Line& line) {
    const std::string& name = line.Word(0);
    // Only players already declared in this track count, which catches a misspelt name.
    const bool isPlayer = std::ranges::count(track.players, name, &Player::name) > 0;
    if (!section_ || (!isPlayer && name != "chords")) throw std::runtime_error(fmt::format("unexpected \"{}\"", name));
    std::vector<Bar>& bars = isPlayer ? section_->lines[name] : section_->chords;
    // After `like`, the first "bass" line clears the bars copied from the model and a second one
    // adds to the new bars. Lines that are not written again keep the model's bars.
    if (std::ranges::count(linesBegun_, name) == 0) bars.clear();
    linesBegun_.push_back(name);
    for (Bar& bar : ReadEvenBars(line)) bars.push_back(std::move(bar));
  }

  // Gives the name back so that the check can stand inside an expression.
  static const std::string& CheckSection(const Track& track, const std::string& name) {
    if (!track.sections.contains(name)) throw std::runtime_error(fmt::format("unknown section \"{}\"", name));
    return name;
  }

  Recipes& recipes_;
  // The reader for lines of the open block, null before the first heading.
  void (Reader::*readBlockLine_)(Line&) = nullptr;
  Instrument* instrument_ = nullptr;
  // The open section of the last track, null until that track opens one.
  Section* section_ = nullptr;
  // The names that already have a line in the open section. Duplicates do no harm, as only
  // presence is tested.
  std::vector<std::string> linesBegun_;
};

}  // namespace

// Adds to what `recipes` already holds. Each file gets a new Reader, so a block does not carry
// over from the file before.
void ReadRecipes(const std::string& path, Recipes& recipes) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
  Reader reader(recipes);
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    try {
      Line line(text);
      if (!line.IsEmpty()) reader.Read(line);
      // This has to follow the reading, which takes out the settings it knows.
      line.CheckAllTaken();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
    }
  }
}

}  // namespace scrapline
