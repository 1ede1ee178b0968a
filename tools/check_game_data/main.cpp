// Usage: check_game_data FILE
// Loads a game-data document as the game does at start-up, and prints each thing that would stop it there or spoil a
// table: a cell that does not parse, a fault of the document, a row that names a row, a picture or a text that is not
// there, a value that cannot be, a row that the game names by number and that is not there. Then it exits with
// status 1.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "base/log.h"
#include "core/named_rows.h"
#include "data/table_loader.h"
#include "platform/device/files.h"

int main(int argc, char** argv) {
  using namespace scrapline;
  if (argc != 2) {
    std::cerr << "Usage: check_game_data FILE\n";
    return 2;
  }
  std::vector<std::string> faults;
  const LogListener listener([&faults](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) faults.emplace_back(line);
  });
  try {
    TableLoader::LoadAllFrom(ReadFile(argv[1]));
    TableLoader::Check(ResolveNamedRows);
  } catch (const std::exception& fault) {
    faults.emplace_back(fault.what());
  }
  for (const std::string& fault : faults) std::cerr << argv[1] << ": " << fault << '\n';
  return faults.empty() ? 0 : 1;
}
