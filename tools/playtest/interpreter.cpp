/*
 * Reads a script line by line and turns each line into a call on the driver, a look at the game's
 * state or a change to the error log. One table of commands serves the help text, the check of the
 * argument count and the dispatch. Commands throw bare messages, and Run puts the line's number
 * and text in front. The driver, the state and the error log last for the whole script, so what
 * one line does carries over to the next.
 */
#include "playtest/interpreter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <istream>

#include "app/command_line.h"
#include "base/text.h"
#include "engine/drawing/world_picture.h"
#include "playtest/autoplayer.h"
#include "playtest/condition.h"
#include "playtest/error_log.h"
#include "playtest/monkey.h"

namespace scrapline {
namespace {

constexpr Seconds kDefaultUntilLimit = 30s;
// The limit for `play` without S; the message in Play spells out the same 15 minutes.
constexpr Seconds kLongestRun = 15min;

// Bytes that are not valid UTF-8 are replaced; with the library's default handler, dump would
// throw on them.
std::string Dump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Flushed at once, so that a program reading through a pipe gets each line as it is printed, and
// `kill`, which skips the normal exit, cannot lose it.
void PrintLine(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

void Require(const Condition& condition, const nlohmann::json& section) {
  if (!condition.HoldsIn(section)) throw std::runtime_error("it is " + Dump(condition.Path().ValueIn(section)));
}

}  // namespace

struct Interpreter::Command {
  std::string_view name;
  std::string_view arguments;  // those in brackets may be left out
  std::string_view help;
  void (Interpreter::*run)(Words arguments);

  // The words of `arguments` give the most that may come, and each `[` lowers the least by one.
  // "PATH [RELATION] VALUE [S]" has 4 words and 2 brackets, so 2 words pass (2 + 2 >= 4) and 1
  // does not (1 + 2 < 4).
  bool Takes(std::size_t count) const {
    const std::size_t most = arguments.empty() ? 0 : Split(arguments, ' ').size();
    return count <= most && count + std::ranges::count(arguments, '[') >= most;
  }
};

// The second column is more than help: Takes counts its words, so they must be parted by single
// blanks, and an optional one needs exactly one `[`.
const std::vector<Interpreter::Command>& Interpreter::Commands() {
  static const std::vector<Command> commands{
      {"wait", "S", "lets time pass", &Interpreter::Wait},
      {"until", "PATH [RELATION] VALUE [S]", "waits, by default up to 30 s, until that holds", &Interpreter::Until},
      {"expect", "PATH [RELATION] VALUE", "fails unless that holds now", &Interpreter::Expect},
      {"allow-error", "TEXT", "from now on, --strict lets errors with TEXT pass", &Interpreter::AllowError},
      {"tap", "NAME", "waits up to 10 s until it can be tapped, and taps it", &Interpreter::Tap},
      {"hold", "NAME S", "the same, held for S", &Interpreter::Hold},
      {"drag", "X1 Y1 X2 Y2 S", "presses, moves and releases, in world units", &Interpreter::Drag},
      {"wheel", "X Y NOTCHES", "turns the wheel there; below 0 scrolls down", &Interpreter::Wheel},
      {"back", "", "presses the back key", &Interpreter::Back},
      {"pause", "", "sends the game to the background", &Interpreter::Pause},
      {"resume", "", "brings it back", &Interpreter::Resume},
      {"play", "idle|keen [S]", "plays the run until its result is open, or for about S", &Interpreter::Play},
      {"monkey", "S", "taps, holds, drags, goes back and pauses at random", &Interpreter::Monkey},
      {"state", "", "prints the state as one line of JSON", &Interpreter::PrintState},
      {"print", "PATH", "prints that much of it", &Interpreter::Print},
      {"shot", "FILE", "writes the screen as a PNG", &Interpreter::Shot},
      {"kill", "", "ends the process at once, saving nothing", &Interpreter::Kill},
  };
  return commands;
}

// The game's simulation gets the same seed, so the monkey's generator takes the complement and
// does not start from the same value.
Interpreter::Interpreter(Application& application, ErrorLog& errors, Options options)
    : driver_(application),
      state_(application, errors),
      errors_(errors),
      random_(~options.seed),
      strict_(options.strict) {}

std::string Interpreter::Help() {
  std::string help;
  for (const Command& command : Commands()) {
    // The longest entry, `until` with its arguments, has 31 characters; one of 33 or more would
    // touch its help text.
    help += fmt::format("  {:<33}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
  }
  return help;
}

void Interpreter::Run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const auto describe = [&](const std::exception& error) {
      return fmt::format("line {} ({}): {}", number, Trim(line), error.what());
    };
    try {
      RunLine(line);
    } catch (const UsageError& error) {
      // Caught ahead of std::exception, which it also is, and thrown again as a UsageError, so
      // that bad usage stays apart from a command that failed.
      throw UsageError(describe(error));
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("{}; buttons on offer: {}", describe(error), Dump(state_.Section("buttons"))));
    }
  }
  // The end of the script quits the game. The log is checked once more afterwards, since quitting
  // can log errors too.
  driver_.Game().Quit();
  CheckLog();
}

void Interpreter::RunLine(std::string_view line) {
  Words words = SplitWords(line);
  if (words.empty()) return;
  const auto command = std::ranges::find(Commands(), words.front(), &Command::name);
  if (command == Commands().end()) throw UsageError("there is no such command (--help lists them)");
  // From here on arguments[0] is the first argument. The commands index without a check of their
  // own and rely on Takes having passed.
  words.erase(words.begin());
  if (!command->Takes(words.size()))
    throw UsageError(fmt::format("expected: {} {}", command->name, command->arguments));
  (this->*command->run)(std::move(words));
  CheckLog();
}

void Interpreter::CheckLog() const {
  if (strict_) errors_.RequireNoneUnexpected();
}

void Interpreter::Wait(Words arguments) { driver_.Wait(SecondsFrom(arguments[0])); }

// Condition removes the words it uses from `arguments`, so what is left can only be S. `until
// popups.length >= 1 5` leaves "5", a limit of 5 s; two words left over mean that a value was
// split at a blank.
void Interpreter::Until(Words arguments) {
  const Condition condition(arguments);
  if (arguments.size() > 1) throw UsageError("a value with blanks needs double quotes");
  const Seconds limit = arguments.empty() ? kDefaultUntilLimit : SecondsFrom(arguments[0]);
  // The section is fetched anew at each check, or the condition would keep looking at old values.
  driver_.WaitUntil([&] { return condition.HoldsIn(state_.Section(condition.Path().Section())); }, limit);
  // Decides between success and timeout: if the condition still does not hold, this throws with
  // the value found last.
  Require(condition, state_.Section(condition.Path().Section()));
}

void Interpreter::Expect(Words arguments) {
  const Condition condition(arguments);
  if (!arguments.empty()) throw UsageError("a value with blanks needs double quotes");
  Require(condition, state_.Section(condition.Path().Section()));
}

void Interpreter::AllowError(Words arguments) { errors_.Allow(Unquote(arguments[0])); }

void Interpreter::Tap(Words arguments) { driver_.Tap(Unquote(arguments[0])); }
void Interpreter::Hold(Words arguments) { driver_.Tap(Unquote(arguments[0]), SecondsFrom(arguments[1])); }

// All five words are converted before the driver is called, so a bad number presses nothing.
void Interpreter::Drag(Words arguments) {
  driver_.Drag({NumberFrom(arguments[0]), NumberFrom(arguments[1])},
               {NumberFrom(arguments[2]), NumberFrom(arguments[3])}, SecondsFrom(arguments[4]));
}

void Interpreter::Wheel(Words arguments) {
  driver_.TurnWheel({NumberFrom(arguments[0]), NumberFrom(arguments[1])}, NumberFrom(arguments[2]));
}

void Interpreter::Back(Words) { driver_.Back(); }
void Interpreter::Pause(Words) { driver_.Pause(); }
void Interpreter::Resume(Words) { driver_.Resume(); }
void Interpreter::Play(Words arguments) {
  // Takes has only counted the words, so the style itself is checked here.
  if (arguments[0] != "idle" && arguments[0] != "keen") throw UsageError("expected: play idle|keen");
  const PlayStyle style = arguments[0] == "keen" ? PlayStyle::Keen : PlayStyle::Idle;
  // With S, running out of time is a normal end and the result of PlayRun is ignored. Without it,
  // false means that the run outlasted kLongestRun, which fails the line.
  if (arguments.size() > 1) {
    PlayRun(driver_, style, SecondsFrom(arguments[1]));
  } else if (!PlayRun(driver_, style, kLongestRun)) {
    throw std::runtime_error("the run has not ended after 15 minutes");
  }
}

void Interpreter::Monkey(Words arguments) { PlayLikeAMonkey(driver_, random_, SecondsFrom(arguments[0])); }

void Interpreter::PrintState(Words) { PrintLine(state_.ToLine()); }

void Interpreter::Print(Words arguments) {
  const StatePath path(arguments[0]);
  PrintLine(Dump(path.ValueIn(state_.Section(path.Section()))));
}

void Interpreter::Shot(Words arguments) { TakeScreenshot().SavePng(Unquote(arguments[0])); }

// Exits with status 0 without returning to Run, so later lines are not read and neither the
// ordinary quit nor the last log check happens. Handlers registered with std::at_quick_exit still
// run.
void Interpreter::Kill(Words) { std::quick_exit(0); }

}  // namespace scrapline
