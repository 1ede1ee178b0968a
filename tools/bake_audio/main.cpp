// bake_audio OUTPUT_FOLDER RECIPE_FILE...: writes <key>.wav for every effect and track of the recipes.
#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>

#include "mixdown.h"

namespace scrapline {
namespace {

constexpr std::size_t kSampleBytes = 2;

// Shifting puts the lowest byte first whatever the machine's own byte order: 258 in two bytes
// becomes 2, 1.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// Needs at least one channel, and all of them as long as the first. Two channels of 1000 samples
// make frames of 4 bytes and 4000 bytes of data. The size near the top is then 4036, as it leaves
// out the 8 bytes up to and including itself.
std::string EncodeWav(std::span<const Samples> channels) {
  const std::size_t frameBytes = channels.size() * kSampleBytes;
  const std::size_t dataBytes = channels.front().size() * frameBytes;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // the size of the format that follows
  AppendLittleEndian(bytes, 1, 2);   // plain whole-number samples
  AppendLittleEndian(bytes, channels.size(), 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
  AppendLittleEndian(bytes, frameBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (std::size_t i = 0; i < channels.front().size(); ++i) {
    // Channels alternate within a frame. Samples must lie within -1 to 1, where 1 becomes 32767; a
    // larger value would not fit the two bytes kept. Negative values keep their two's complement
    // bytes through the conversion to an unsigned number.
    for (const Samples& channel : channels) AppendLittleEndian(bytes, std::lrint(channel[i] * INT16_MAX), kSampleBytes);
  }
  return bytes;
}

void Bake(const std::filesystem::path& folder, const Recipes& recipes) {
  std::filesystem::create_directories(folder);
  // Effects and tracks share this set because both write into the same folder under their key.
  std::set<std::string> keys;
  // The mix comes as a function so that it runs inside the try block, and its failures get the key
  // in front.
  const auto bakeClip = [&](const std::string& key, const auto& mix) {
    try {
      if (!keys.insert(key).second) throw std::runtime_error("a second sound has this key");
      std::ofstream file(folder / (key + ".wav"), std::ios::binary);
      // Flushing forces the buffered bytes out, so that a failed write shows here and not
      // unnoticed when the stream closes.
      if (!(file << EncodeWav(mix())).flush()) throw std::runtime_error("cannot write its clip");
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
    }
  };
  for (const Effect& effect : recipes.effects)
    bakeClip(effect.key, [&] { return std::array{MixEffect(effect, recipes)}; });
  for (const Track& track : recipes.tracks) bakeClip(track.key, [&] { return MixTrack(track, recipes); });
}

}  // namespace
}  // namespace scrapline

int main(int argc, char** argv) {
  try {
    if (argc < 3) throw std::runtime_error("usage: bake_audio OUTPUT_FOLDER RECIPE_FILE...");
    scrapline::Recipes recipes;
    // All the files fill one set of recipes before any clip is written, so they can share
    // instruments, and a bad line stops the run early.
    for (int i = 2; i < argc; ++i) scrapline::ReadRecipes(argv[i], recipes);
    scrapline::Bake(argv[1], recipes);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake_audio: {}\n", error.what());
    return 1;
  }
}
