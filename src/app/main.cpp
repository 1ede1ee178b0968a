/*
 * Fills the device options from the command line and plays the desktop game with them.
 */
#include "app/command_line.h"
#include "app/desktop/desktop_game.h"
#include "platform/device/device.h"

int main(int argc, char** argv) {
  using namespace scrapline;
  DeviceOptions options;
  CommandLine commandLine("scrapline",
                          "[options]\n\nKeep the conveyor clear of falling scrap. The mouse is your finger, and Esc "
                          "goes back.\nYour progress is kept in ~/.local/share/scrapline.");
  commandLine.AddDeviceOptions(options);
  // Run has handled every option before it calls this, so `options` is complete here. An operand
  // ends the program with status 2.
  return commandLine.Run(argc, argv, [&](const std::vector<std::string>& operands) {
    if (!operands.empty()) throw UsageError("unexpected argument " + operands.front() + " (see --help)");
    RunDesktopGame(options);
  });
}
