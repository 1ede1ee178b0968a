#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scrapline {

struct DeviceOptions;

// A program was called in the wrong way.
class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The options of a program, each said once: for the parser and for --help.
class CommandLine {
 public:
  // `synopsis` opens the help. --help and --version are built in.
  CommandLine(std::string program, std::string synopsis);

  void AddSwitch(std::string name, std::string help, std::function<void()> take);
  // Given as "--name VALUE" or "--name=VALUE".
  void AddOption(std::string name, std::string valueName, std::string help, std::function<void(std::string)> take);
  // --data and --set. `options` must outlive this.
  void AddDeviceOptions(DeviceOptions& options);

  // Takes the options, calls `body` with the other arguments and gives the exit status: 0, or after one line on
  // standard error, 2 for a wrong argument and 1 for any other failure.
  int Run(int argc, const char* const* argv, const std::function<void(const std::vector<std::string>&)>& body);

 private:
  struct Option {
    std::string name;
    std::string valueName;  // empty for a switch
    std::string help;
    std::function<void(std::string)> take;
  };

  std::vector<std::string> TakeOptions(const std::vector<std::string>& arguments) const;
  std::string Help() const;

  std::string program_;
  std::string synopsis_;
  std::vector<Option> options_;
};

}  // namespace scrapline
