#pragma once

#include <string>
#include <string_view>

namespace scrapline {

// Finds the text of a stored data document. Main thread only.
class DocumentReader {
 public:
  // Reads "<name>.json" once and keeps it until ClearCache: the downloaded copy in the data folder when the preference
  // "is_patch_success" is 1, else the file that the setting `game_data_file` names, else the built-in copy. The setting
  // `game_data_base64` undoes a Base64 wrapping. Throws when it cannot be read.
  static std::string Read(std::string_view name);
  static void ClearCache();

  // Opens a text sealed with the setting `game_data_key`; any other text comes back unchanged.
  static std::string Decipher(std::string text);
};

}  // namespace scrapline
