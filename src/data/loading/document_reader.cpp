/*
 * Chooses the file for a document, then reads and decodes it once per path. Decipher is a separate
 * step that Read does not take.
 */
#include "data/loading/document_reader.h"

#include <map>

#include "platform/device/crypto.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"

namespace scrapline {
namespace {

// Keyed by the full path, so a change of preference or setting leads to another entry. A file
// replaced under the same path shows only after ClearCache.
std::map<std::filesystem::path, std::string>& TextsByPath() {
  static std::map<std::filesystem::path, std::string> texts;
  return texts;
}

std::filesystem::path PathOf(std::string_view name) {
  Device& device = Device::Current();
  const std::string file = std::string(name) + ".json";
  if (device.GetPreferences().GetInt("is_patch_success") == 1) return std::filesystem::path(device.DataFolder()) / file;
  const std::filesystem::path chosen = device.GetSettings().Text("game_data_file");
  return chosen.empty() ? AssetsFolder() / file : chosen;
}

}  // namespace

std::string DocumentReader::Read(std::string_view name) {
  const std::filesystem::path path = PathOf(name);
  if (!TextsByPath().contains(path)) {
    const std::string stored = ReadFile(path);
    // The decoded text is what gets kept. A failed read throws before this, so the next call tries
    // again.
    TextsByPath().emplace(path, Device::Current().GetSettings().Bool("game_data_base64") ? FromBase64(stored) : stored);
  }
  return TextsByPath().at(path);
}

void DocumentReader::ClearCache() { TextsByPath().clear(); }

std::string DocumentReader::Decipher(std::string text) {
  return Unseal(text, Device::Current().GetSettings().Text("game_data_key")).value_or(std::move(text));
}

}  // namespace scrapline
