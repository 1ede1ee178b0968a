#include "online/cloud/cloud_documents.h"

#include <nlohmann/json.hpp>

#include "platform/device/crypto.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

FirebaseVersion ReadVersion(const DocumentFields& fields) {
  return {fields.Text("url"), fields.Text("version"), fields.Texts("force_update_version")};
}

AdventureOpenInfo ReadAdventure(const DocumentFields& fields) {
  return {fields.Whole("open_level"), fields.Whole("open_stage"), fields.Whole("pre_open_level"),
          fields.Whole("pre_open_stage")};
}

CrystalEvent ReadCrystalEvent(const DocumentFields& fields) {
  return {fields.Whole("max_mining_count"),  fields.Whole("max_ad_pick_count"), fields.Whole("need_pick_count"),
          fields.Whole("reward_pick_count"), fields.Bool("enable_event"),       fields.Decimals("target_country")};
}

EventOfferwall ReadOfferwallEvent(const DocumentFields& fields) {
  const DocumentFields target = fields.Record("target");
  const DocumentFields period = fields.Record("period");
  return {
      fields.Bool("enable_event"),
      fields.Decimal("bonus_ratio"),
      {target.ValuesAsText("_1_includeList"), target.ValuesAsText("_2_excludeList"), target.Bool("_3_enable_target")},
      {period.Timestamp("_1_date_start"), period.Timestamp("_2_date_end"), period.Bool("_3_enable_period")}};
}

}  // namespace

FirebaseVersionInfo FirebaseVersionInfo::From(const DocumentFields& fields) {
  return {fields.Text("ios_review_version"), ReadVersion(fields.Record("update_info_aos")),
          ReadVersion(fields.Record("update_info_ios"))};
}

const FirebaseVersion& FirebaseVersionInfo::Info() const {
  return Device::Current().Info().platform == RuntimePlatform::Android ? update_info_aos : update_info_ios;
}

ContentsInfo ContentsInfo::From(const DocumentFields& fields) {
  return {fields.Bool("enable_interstitial_ads"), ReadAdventure(fields.Record("adventure")),
          ReadCrystalEvent(fields.Record("crystal_event"))};
}

OfferwallInfo OfferwallInfo::From(const DocumentFields& fields) {
  return {fields.Bool("event_rank_enable"), ReadOfferwallEvent(fields.Record("event_offerwall"))};
}

FirebaseUserData FirebaseUserData::From(const DocumentFields& fields) {
  return {fields.Bytes("binary"), fields.Whole("saveDate"), fields.Text("userid").value_or(""),
          fields.Text("binary_str").value_or("")};
}

nlohmann::json FirebaseUserData::ToFields() const {
  return {{"binary", std::vector<std::uint8_t>(binary.begin(), binary.end())},
          {"saveDate", saveDate},
          {"userid", userid},
          {"binary_str", binary_str}};
}

std::string FirebaseUserData::SaveContents() const { return binary_str.empty() ? binary : FromBase64(binary_str); }

}  // namespace scrapline
