/*
 * Parses a program's arguments and turns a failure into one line on standard error and an exit
 * status. The Add methods fill a single list, which both TakeOptions and Help read, so a program
 * adds its options before it calls Run. TakeOptions calls an option's handler as soon as it meets
 * the option, and Run passes the arguments left over to the body.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/device/device.h"

namespace scrapline {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

CommandLine::CommandLine(std::string program, std::string synopsis)
    : program_(std::move(program)), synopsis_(std::move(synopsis)) {}

void CommandLine::AddSwitch(std::string name, std::string help, std::function<void()> take) {
  // The empty value name is what marks a switch for TakeOptions; the handler is then given an
  // empty string, which is dropped here.
  AddOption(std::move(name), "", std::move(help), [take = std::move(take)](const std::string&) { take(); });
}

void CommandLine::AddOption(std::string name, std::string valueName, std::string help,
                            std::function<void(std::string)> take) {
  options_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(take)});
}

void CommandLine::AddDeviceOptions(DeviceOptions& options) {
  AddOption("--data", "DIR", "the folder of the player's files", [&options](std::string folder) {
    // This catches "--data="; a bare "--data" at the end is caught in TakeOptions.
    if (folder.empty()) throw UsageError("--data needs DIR");
    options.dataFolder = std::move(folder);
  });
  AddOption("--set", "KEY=VALUE", "overrides a setting of settings.json; may be repeated",
            [&options](std::string assignment) { options.settings.push_back(std::move(assignment)); });
}

int CommandLine::Run(int argc, const char* const* argv,
                     const std::function<void(const std::vector<std::string>&)>& body) {
  std::string answer;
  AddSwitch("--help", "shows this", [&] { answer = Help(); });
  AddSwitch("--version", "shows the version", [&] { answer = fmt::format("{} {}\n", program_, BuiltVersion()); });
  try {
    const std::vector<std::string> operands = TakeOptions({argv + 1, argv + argc});
    // An answer takes the place of the body. With both --help and --version the later one wins,
    // and a wrong argument after them is still an error.
    if (answer.empty()) body(operands);
    fmt::print("{}", answer);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program_, error.what());
    // The test is for the base class, so an invalid_argument from the body gives 2 as well, such
    // as the one Application throws over a language without texts.
    return dynamic_cast<const std::invalid_argument*>(&error) ? kUsageStatus : kFailureStatus;
  }
}

std::vector<std::string> CommandLine::TakeOptions(const std::vector<std::string>& arguments) const {
  std::vector<std::string> operands;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    // A lone "-" is an operand, and operands may stand between options.
    if (!argument->starts_with('-') || *argument == "-") {
      operands.push_back(*argument);
      continue;
    }
    // Only the first '=' splits: "--set=a=b" gives the name "--set" and the value "a=b".
    const std::size_t equals = argument->find('=');
    const std::string name = argument->substr(0, equals);
    const auto option = std::ranges::find(options_, name, &Option::name);
    if (option == options_.end()) throw UsageError(fmt::format("unknown option {} (--help lists them)", name));

    if (equals != std::string::npos) {
      if (option->valueName.empty()) throw UsageError(fmt::format("{} takes no value", name));
      option->take(argument->substr(equals + 1));
    } else if (option->valueName.empty()) {
      option->take("");
    } else {
      // The next argument is taken whatever it looks like: "--data --help" names a folder
      // "--help".
      if (++argument == arguments.end()) throw UsageError(fmt::format("{} needs {}", name, option->valueName));
      option->take(*argument);
    }
  }
  return operands;
}

std::string CommandLine::Help() const {
  std::string help = fmt::format("Usage: {} {}\n\nOptions:\n", program_, synopsis_);
  for (const Option& option : options_) {
    // Pads the name and value to 22 columns: "--set KEY=VALUE" has 15 characters and gets 7
    // spaces.
    help += fmt::format("  {:<22}{}\n", option.name + ' ' + option.valueName, option.help);
  }
  return help;
}

}  // namespace scrapline
