// Const: identifiers and random names.
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "core/const.h"
#include "engine/assets/asset_store.h"
#include "engine/tasks/workers.h"
#include "platform/device/device.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

constexpr std::string_view kNameListKey = "Texts/NameList";

struct NamesList {
  std::vector<std::string> names;
};

// Throws when "names" is missing or holds something other than texts. GetRandomNicknames catches
// that and gives an empty list.
NamesList ReadNames(const AssetStore& assets) {
  return {ParseJsonObject(assets.ReadData(kNameListKey)).at("names").get<std::vector<std::string>>()};
}

// About three names in ten are generated tags, and the rest are drawn from the list. `names` is a
// copy of the caller's list, which shrinks with each draw.
std::vector<std::string> ChooseNicknames(std::vector<std::string> names, int count) {
  constexpr float kShareOfTags = 0.3F;
  std::vector<std::string> chosen;
  while (std::ssize(chosen) < count) {
    if (Random::Cosmetic().Value() < kShareOfTags) {
      chosen.push_back(Const::GenerateUserTag(true));
    } else {
      chosen.push_back(Random::Cosmetic().Pick(names));
      // Removes every entry equal to the drawn name, so a name that the list holds twice is still
      // drawn once. The value compared lies in `chosen`, outside the list being changed.
      std::erase(names, chosen.back());
    }
  }
  return chosen;
}

}  // namespace

std::int64_t Const::GetUUID() {
  Device& device = Device::Current();
  const TimeSpan timeOfDay = std::chrono::floor<std::chrono::milliseconds>(device.GetClock().UtcNow().TimeOfDay());
  // At 01:00:00.000 universal time with the digit 7, this is 3600000 * 10 + 7 = 36000007. The date
  // plays no part, so values can recur on another day.
  return timeOfDay.count() * 10 + static_cast<std::int64_t>(device.GetEntropy().Next() % 10);
}

std::string Const::GenerateRandomString(int length, bool withSpecialChar) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz";
  if (withSpecialChar) alphabet += "-._";

  std::string text;
  while (std::ssize(text) < length) {
    // Dropping the bytes that are too large keeps the characters equally likely.
    const std::uint8_t byte = Device::Current().GetEntropy().NextByte();
    // The alphabet has 61 characters, or 64 with the special ones. Without those, byte 10 gives
    // "A", 60 gives "z", and from 61 on another byte is drawn. Only about one byte in four is
    // used, so expect some four draws for each character.
    if (byte < alphabet.size()) text += alphabet[byte];
  }
  return text;
}

std::string Const::GenerateUserTag(bool randomLocale) {
  constexpr std::array kCountries{"KR", "JP", "US", "UK", "VN", "TW", "CN"};
  constexpr int kTagLength = 6;
  // The setting is put in capitals to match the codes of the list.
  const std::string country = randomLocale ? Random::Cosmetic().Pick(kCountries)
                                           : ToUpper(Device::Current().GetSettings().Text("country_code"));
  return "#" + country + "_" + GenerateRandomString(kTagLength, false);
}

Task<std::vector<std::string>> Const::GetRandomNicknames(int nbNames) {
  const AssetStore* assets = &AssetStore::Get();
  // A missing list is an ordinary case and is not logged, unlike one that cannot be read.
  if (!assets->HasData(kNameListKey)) co_return {};
  try {
    // Only reading and parsing go to the worker. The draws from the shared random source come
    // after the wait.
    NamesList list = co_await RunOnWorker([assets] { return ReadNames(*assets); });
    co_return ChooseNicknames(std::move(list.names), nbNames);
  } catch (const std::exception& failure) {
    LogInfo("{}", failure.what());
    co_return {};
  }
}

}  // namespace scrapline
