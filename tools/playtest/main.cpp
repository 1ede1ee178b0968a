/*
 * Turns the command line into a Plan, then builds a simulated device and the game from it and
 * hands the script to an Interpreter. Option callbacks only fill in the Plan; nothing of the game
 * exists until all of them have run and the script's operand has been accepted. Play then sets the
 * clock, creates the application and prepares the server time and the save before the first
 * command runs.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/application.h"
#include "app/command_line.h"
#include "base/text.h"
#include "platform/device/canned_http.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"
#include "playtest/error_log.h"
#include "playtest/interpreter.h"

namespace scrapline {
namespace {

// This is a format string: main puts the list of commands at the `{}`, so any other brace in the
// text would have to be doubled.
constexpr std::string_view kSynopsis = R"([options] SCRIPT

Plays the real game by a script (a file, or - for standard input) on a virtual clock, with no display, sound or
network. The exit status is 1 when a command cannot be done, and 2 for bad usage.

Commands, one a line; # starts a comment:
{}
S is seconds. NAME is an object's name or tag. PATH is dotted, such as record.Inventory.Coin_A or popups.length.
VALUE is JSON or plain text, in double quotes when it has blanks. The value at PATH must equal it or, as a list, hold
it; RELATION asks for something else: != < <= > >=, ~ (a text contains it) or !~.)";

// The optionals tell an option that was not given from one that was. `simulation` is filled from
// the start, which lets AddOptions and Play dereference it unchecked.
struct Plan {
  DeviceOptions device{.simulation = Simulation{}};
  std::optional<DateTime> serverTime;
  std::optional<DateTime> deviceTime;
  std::optional<nlohmann::json> record;
  bool strict = false;
  bool verbose = false;
};

DateTime DateFrom(const std::string& text) {
  const auto date = DateTime::ParseIso(text);
  if (!date) throw UsageError(text + " is not a time such as 2030-01-07T12:00:00");
  return *date;
}

// Parsed as signed, so a negative seed is accepted and wraps: -1 becomes 2^64 - 1.
std::uint64_t SeedFrom(const std::string& text) {
  const auto seed = ParseNumber<std::int64_t>(text);
  if (!seed) throw UsageError(text + " is not a whole number");
  return static_cast<std::uint64_t>(*seed);
}

Vec2 SizeFrom(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string_view> sides = Split(text, 'x');
  const auto side = [&](std::size_t index) {
    // 0 stands for every failure, as it lies below the smallest side allowed. "750" has one part
    // instead of two, so it ends as 0 and is refused; "750x1334" gives 750 and 1334.
    const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kLongestSide) throw UsageError(text + " is not a size such as 750x1334");
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

// A file that cannot be read counts as bad usage, not as a command that failed, so the exception
// changes its type.
std::string ReadArgumentFile(const std::string& path) {
  try {
    return ReadFile(path);
  } catch (const std::runtime_error& error) {
    throw UsageError(error.what());
  }
}

nlohmann::json RecordFrom(const std::string& path) {
  // Read outside the try, so that an error from reading passes unchanged and only a parse error
  // gets the path put in front.
  const std::string text = ReadArgumentFile(path);
  try {
    return ParseJsonObject(text);
  } catch (const std::exception& error) {
    throw UsageError(fmt::format("{}: {}", path, error.what()));
  }
}

// The callbacks keep references to `plan` and to the Simulation inside it, so the plan must
// outlive the command line's Run and must not be moved before then.
void AddOptions(CommandLine& line, Plan& plan) {
  Simulation& simulation = *plan.device.simulation;
  line.AddDeviceOptions(plan.device);
  line.AddOption("--seed", "N", "all randomness (default 1)", [&](auto text) { simulation.seed = SeedFrom(text); });
  line.AddOption("--now", "TIME", "the local time that the time server answers; without it there is no answer",
                 [&](auto text) { plan.serverTime = DateFrom(text); });
  line.AddOption("--device-time", "TIME", "the device's own clock (default: --now, else 2030-01-01T12:00:00)",
                 [&](auto text) { plan.deviceTime = DateFrom(text); });
  line.AddOption("--record", "FILE", "starts from a save with these members of UserData",
                 [&](auto path) { plan.record = RecordFrom(path); });
  // Settings are passed as name=value text: `--game-data a.json` adds "game_data_file=a.json".
  line.AddOption("--game-data", "FILE", "another game-data document",
                 [&](auto path) { plan.device.settings.push_back("game_data_file=" + path); });
  line.AddOption("--size", "WxH", "the screen's pixels (default 750x1334)",
                 [&](auto text) { simulation.screenSize = SizeFrom(text); });
  line.AddOption("--language", "CODE", "the language (default en)",
                 [&](auto code) { plan.device.settings.push_back("language=" + code); });
  line.AddSwitch("--strict", "fails as soon as the game logs an error", [&] { plan.strict = true; });
  line.AddSwitch("--verbose", "shows the whole log", [&] { plan.verbose = true; });
}

void Play(Plan plan, std::istream& script) {
  Simulation& simulation = *plan.device.simulation;
  // Must precede the Application, which is built from plan.device. With only --now, the device's
  // clock equals the server's; with --device-time as well, the two can differ, as on a device
  // whose clock is wrong.
  simulation.localTime = plan.deviceTime.value_or(plan.serverTime.value_or(simulation.localTime));

  // Declared before the application, so it is there during start-up and is destroyed after it.
  ErrorLog errors(plan.verbose);
  Application application(plan.device);
  Device& device = application.GetDevice();
  // `kill` runs no destructor, and would leave the temporary folder behind.
  if (plan.device.dataFolder.empty()) {
    // at_quick_exit takes a plain function pointer, so the lambda cannot capture `device` and asks
    // for the current one. A data folder that was named in the options is kept.
    std::at_quick_exit([] { std::filesystem::remove_all(Device::Current().DataFolder()); });
  }
  if (plan.serverTime) device.GetCannedHttp().AnswerWithDate(*plan.serverTime);
  if (plan.record) {
    device.GetSaveFile().Put("UserData", *plan.record);
    device.GetSaveFile().Write();
  }
  Interpreter(application, errors, {simulation.seed, plan.strict}).Run(script);
}

}  // namespace
}  // namespace scrapline

int main(int argc, char** argv) {
  using namespace scrapline;
  Plan plan;
  CommandLine commandLine("playtest", fmt::format(kSynopsis, Interpreter::Help()));
  AddOptions(commandLine, plan);
  return commandLine.Run(argc, argv, [&](const std::vector<std::string>& operands) {
    if (operands.size() != 1) throw UsageError("name one script, or - for standard input (see --help)");
    // Standard input is read while the game runs, so another program can choose its next command
    // from the last answer. A file is read in full before the game is created.
    if (operands.front() == "-") return Play(plan, std::cin);
    std::istringstream script(ReadArgumentFile(operands.front()));
    Play(plan, script);
  });
}
