/*
 * Reads a clip's WAV header and works out its length from two fields, leaving the samples on disk.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/assets/asset_store.h"

namespace scrapline {
namespace {

// The header that tools/bake_audio writes.
constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kBytesPerSecondAt = 28;
constexpr std::size_t kDataTagAt = 36;
constexpr std::size_t kDataBytesAt = 40;

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // The lowest byte comes first in the file, so the loop starts at the last: 44 AC 00 00 gives
  // 0xAC44, which is 44100.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

}  // namespace

AudioClipPtr LoadAudioClip(const std::string& key) {
  const std::string path = fmt::format("{}/audio/{}.wav", AssetStore::Get().Folder(), key);
  std::ifstream file(path, std::ios::binary);
  if (!file) return nullptr;

  // Starts as zeros, so an empty file fails the RIFF check.
  std::string header(kHeaderBytes, '\0');
  file.read(header.data(), kHeaderBytes);
  // Kept as doubles so that the division keeps its fraction: 22050 bytes at 44100 a second last
  // 0.5 seconds, not 0.
  const double bytesPerSecond = LittleEndianAt(header, kBytesPerSecondAt);
  const double dataBytes = LittleEndianAt(header, kDataBytesAt);
  if (!header.starts_with("RIFF") || header.substr(kDataTagAt, 4) != "data" || bytesPerSecond == 0 || dataBytes == 0) {
    throw std::runtime_error(fmt::format("Damaged audio clip: {}", path));
  }
  static int lastId = 0;
  return std::make_shared<AudioClip>(AudioClip{++lastId, key, path, Seconds(dataBytes / bytesPerSecond)});
}

}  // namespace scrapline
