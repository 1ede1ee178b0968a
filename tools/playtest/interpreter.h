#pragma once

#include <iosfwd>
#include <string>

#include "base/random.h"
#include "playtest/driver.h"
#include "playtest/game_state.h"
#include "playtest/words.h"

namespace scrapline {

class ErrorLog;

// Carries out a script's commands, each as soon as its line has been read.
class Interpreter {
 public:
  struct Options {
    std::uint64_t seed = 1;
    bool strict = false;  // an error in the log fails the command during which it came
  };

  Interpreter(Application& application, ErrorLog& errors, Options options);

  // The commands, one a line.
  static std::string Help();

  // Ends with an ordinary quit. Throws UsageError for a line that makes no sense and std::runtime_error for one that
  // cannot be done; both name the line.
  void Run(std::istream& script);

 private:
  struct Command;
  static const std::vector<Command>& Commands();

  void RunLine(std::string_view line);
  void CheckLog() const;

  void Wait(Words arguments);
  void Until(Words arguments);
  void Expect(Words arguments);
  void AllowError(Words arguments);
  void Tap(Words arguments);
  void Hold(Words arguments);
  void Drag(Words arguments);
  void Wheel(Words arguments);
  void Back(Words arguments);
  void Pause(Words arguments);
  void Resume(Words arguments);
  void Play(Words arguments);
  void Monkey(Words arguments);
  void PrintState(Words arguments);
  void Print(Words arguments);
  void Shot(Words arguments);
  void Kill(Words arguments);

  Driver driver_;
  GameState state_;
  ErrorLog& errors_;
  Random random_;
  bool strict_;
};

}  // namespace scrapline
