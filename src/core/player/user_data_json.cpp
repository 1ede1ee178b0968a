/*
 * Turns the save record into JSON and back, with one recursive template for each direction. Write
 * and Read pick a branch by the static type of the value, and for a plain record both walk the
 * same ForEachMember list, so the names used for saving and loading cannot drift apart. Read
 * carries along the path of the value in hand, and Require puts that path into the exception it
 * throws. CheckSaveContents runs the same UserDataFromJson that loading uses, so the check and the
 * load accept the same records.
 */
#include "core/player/user_data_json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "base/text.h"
#include "core/const.h"

namespace scrapline {
namespace {

using Json = nlohmann::json;

// T is Record, const or not, so that one list of members serves writing and reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

template <class T>
concept Map = requires { typename T::mapped_type; };

// A vector and a deque both have emplace_back, so RandomSeeds takes the same branch as the
// vectors. Write and Read deal with std::string before they ask this.
template <class T>
concept List = requires(T list) { list.emplace_back(); };

// Write passes a const record and Read a mutable one, and the visitor gets members of the same
// constness. A new record type needs its own overload: without one it falls into the last branch
// of Write and Read and does not compile.
void ForEachMember(Is<BigNumber> auto& record, auto visit) {
  visit("coefficient", record.coefficient);
  visit("magnitude", record.magnitude);
}

void ForEachMember(Is<GameRecord> auto& record, auto visit) {
  visit("Stage", record.Stage);
  visit("Level", record.Level);
  visit("EnterDate", record.EnterDate);
}

void ForEachMember(Is<AdWatchRecord> auto& record, auto visit) {
  visit("rewardAdCount", record.rewardAdCount);
  visit("interstitialAdCount", record.interstitialAdCount);
  visit("watchDate", record.watchDate);
  visit("nextInterstitalAdTime", record.nextInterstitalAdTime);
}

void ForEachMember(Is<AdRewardRecord> auto& record, auto visit) {
  visit("count", record.count);
  visit("type", record.type);
  visit("rewardDate", record.rewardDate);
}

void ForEachMember(Is<PurchaseRecord> auto& record, auto visit) {
  visit("Index", record.Index);
  visit("PurchaseCount", record.PurchaseCount);
  visit("PurchaseTime", record.PurchaseTime);
}

void ForEachMember(Is<AbilityCardRecord> auto& record, auto visit) {
  visit("Index", record.Index);
  visit("Level", record.Level);
  visit("Count", record.Count);
}

void ForEachMember(Is<GearRecord> auto& record, auto visit) {
  visit("GearType", record.GearType);
  visit("Level", record.Level);
  visit("ChipCount", record.ChipCount);
}

void ForEachMember(Is<GearPull> auto& record, auto visit) {
  visit("Item1", record.Item1);
  visit("Item2", record.Item2);
}

// A member left out here is neither saved nor loaded, and has its new-record value after each
// load. The strings are the stored names, odd spellings included: if one is changed, saves that
// hold the old name read as if the member were absent.
void ForEachMember(Is<UserData> auto& record, auto visit) {
  visit("CreatedVersion", record.CreatedVersion);
  visit("CreatedAt", record.CreatedAt);
  visit("OfflineRewardDate", record.OfflineRewardDate);
  visit("BonusRewardDate", record.BonusRewardDate);
  visit("BonusRewardSendDate", record.BonusRewardSendDate);
  visit("PurchaseList", record.PurchaseList);
  visit("AbilityCardList", record.AbilityCardList);
  visit("GameRecordMap", record.GameRecordMap);
  visit("Inventory", record.Inventory);
  visit("Gears", record.Gears);
  visit("GearItems", record.GearItems);
  visit("AdRewardRecordMap", record.AdRewardRecordMap);
  visit("CountRecordMap", record.CountRecordMap);
  visit("RandomSeeds", record.RandomSeeds);
  visit("StageClearRewards", record.StageClearRewards);
  visit("AdWatchRecord", record.AdWatchRecord);
  visit("Chapter", record.Chapter);
  visit("IsCampaignComplete", record.IsCampaignComplete);
  visit("AbilityGachaBonusRewardIdx", record.AbilityGachaBonusRewardIdx);
  visit("HaveStageBlockCount", record.HaveStageBlockCount);
  visit("SavedStageBlockCount", record.SavedStageBlockCount);
  visit("WelcomePackRewardIdx", record.WelcomePackRewardIdx);
  visit("WelcomePackRewardDate", record.WelcomePackRewardDate);
  visit("TutorialIdx", record.TutorialIdx);
  visit("PressChargePoint", record.PressChargePoint);
  visit("GameSpeed", record.GameSpeed);
  visit("IsRecieveFreeSpeedUp", record.IsRecieveFreeSpeedUp);
  visit("FreeSpeedUpElapsedSeconds", record.FreeSpeedUpElapsedSeconds);
  visit("IsFirstGame", record.IsFirstGame);
  visit("IsFirstPressMachine", record.IsFirstPressMachine);
  visit("AbilityCardPull", record.AbilityCardPull);
  visit("UpgradeGearPull", record.UpgradeGearPull);
  visit("StageStartDate", record.StageStartDate);
  visit("StageStartDateBefroeClear", record.StageStartDateBefroeClear);
  visit("StageTryCount", record.StageTryCount);
  visit("LevelStartDate", record.LevelStartDate);
  visit("LevelStartDateBefroeClear", record.LevelStartDateBefroeClear);
  visit("LevelTryCount", record.LevelTryCount);
  visit("TotalStageClearSecond", record.TotalStageClearSecond);
  visit("TotalLevelClearSecond", record.TotalLevelClearSecond);
  visit("FirstEcpm", record.FirstEcpm);
  visit("UpdateRewardVersion", record.UpdateRewardVersion);
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToIso();
  } else if constexpr (List<T>) {
    // Set explicitly, because a default Json is null: an empty list would then be stored as null,
    // and Read would refuse it. The object for a map below is set for the same reason.
    Json list = Json::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else if constexpr (Map<T>) {
    Json map = Json::object();
    for (const auto& [key, element] : value) map[EnumName(key)] = Write(element);
    return map;
  } else {
    Json record = Json::object();
    ForEachMember(value, [&record](const char* name, const auto& member) { record[name] = Write(member); });
    return record;
  }
}

// The path makes the message exact, as in "UserData.Chapter is not a number of its kind".
void Require(bool holds, const std::string& path, const char* expected) {
  if (!holds) throw std::invalid_argument(path + " is not " + expected);
}

// Tells whether the number can be held by T, so that the conversion after it cannot silently
// change the value. For an int, 3000000000 and 2.5 are refused; for a float, whole numbers pass
// and 1e300 is refused.
template <class T>
bool FitsNumber(const Json& json) {
  if constexpr (std::floating_point<T>) {
    return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
  } else {
    // Asked first because is_number_integer holds for unsigned numbers too: 18446744073709551615
    // read as a signed number would become -1 and pass as an int.
    if (json.is_number_unsigned()) return std::in_range<T>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  }
}

// A value that is no member was written as its digits.
template <NamedEnum E>
E ReadEnum(const std::string& name, const std::string& path) {
  // The cast does not ask whether the number is a member, so code that switches on a loaded
  // enumeration can meet a value with no name.
  if (const std::optional<int> number = ParseNumber<int>(name)) return static_cast<E>(*number);
  const std::optional<E> member = ParseEnum<E>(name);
  Require(member.has_value(), path, "a known name");
  return *member;
}

template <class T>
T Read(const Json& json, const std::string& path) {
  // Starts from the type's defaults, which is what an absent member is left with.
  T value{};
  // Must come before the arithmetic branch, since bool counts as arithmetic but JSON's true is no
  // number, and std::in_range does not accept bool.
  if constexpr (std::same_as<T, bool>) {
    Require(json.is_boolean(), path, "true or false");
    json.get_to(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    Require(FitsNumber<T>(json), path, "a number of its kind");
    json.get_to(value);
  } else if constexpr (std::same_as<T, std::string>) {
    Require(json.is_string(), path, "a text");
    json.get_to(value);
  } else if constexpr (NamedEnum<T>) {
    value = ReadEnum<T>(Read<std::string>(json, path), path);
  } else if constexpr (std::same_as<T, DateTime>) {
    const std::optional<DateTime> date = DateTime::ParseIso(Read<std::string>(json, path));
    Require(date.has_value(), path, "a date");
    value = *date;
  } else if constexpr (List<T>) {
    Require(json.is_array(), path, "a list");
    // The path gets "[]" and no index, so an error names the list and the member but not which
    // element was bad.
    for (const Json& element : json) value.push_back(Read<typename T::value_type>(element, path + "[]"));
  } else if constexpr (Map<T>) {
    Require(json.is_object(), path, "an object");
    for (const auto& [key, element] : json.items()) {
      const std::string inner = path + "." + key;
      // A key given both by its name and by its digits ends up as one entry, and the one read
      // later stays.
      value[ReadEnum<typename T::key_type>(key, inner)] = Read<typename T::mapped_type>(element, inner);
    }
  } else {
    Require(json.is_object(), path, "an object");
    ForEachMember(value, [&]<class Member>(const char* name, Member& member) {
      // Only absence keeps the default. A member that is there but null is of the wrong type, and
      // throws.
      if (json.contains(name)) member = Read<Member>(json[name], path + "." + name);
    });
  }
  return value;
}

}  // namespace

Json UserDataToJson(const UserData& record) { return Write(record); }

// The record is built apart and returned whole, so a throw leaves the caller's record as it was.
// Read fills a BigNumber member by member, which is why the counts go through its constructor
// afterwards.
UserData UserDataFromJson(const Json& json) {
  UserData record = Read<UserData>(json, "UserData");
  // A count written by hand may have a coefficient of any size.
  for (auto& [type, count] : record.Inventory) count = BigNumber(count.coefficient, count.magnitude);
  return record;
}

// The record is thrown away, as only the exception matters. A missing key throws the JSON
// library's own exception and a bad member std::invalid_argument, so a caller has to catch
// std::exception to see both.
void CheckSaveContents(const Json& contents) { UserDataFromJson(contents.at(Const::ES3_USER_DATA_KEY)); }

}  // namespace scrapline
