// libFuzzer's entry points. The first argument is the corpus folder, and is named after the reader to fuzz.
#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/scene/world.h"
#include "fuzz/readers.h"
#include "platform/device/device.h"
#include "platform/device/files.h"

namespace {

const scrapline::Reader* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace scrapline;
  const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
  const auto reader = std::ranges::find(Readers(), corpus.filename().string(), &Reader::name);
  if (reader == Readers().end())
    throw std::invalid_argument("the first argument must be a folder named after a reader");
  chosen = &*reader;
  // Never destroyed: libFuzzer ends the process by itself.
  [[maybe_unused]] static const auto* device =
      new Device({.dataFolder = corpus.string() + "-data", .simulation = Simulation{}});
  [[maybe_unused]] static const auto* world = new World;
  std::filesystem::create_directories(corpus);
  WriteFileAtomically(corpus / "example", chosen->example());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->Accepts({reinterpret_cast<const char*>(data), size});
  return 0;
}
