/*
 * Pairs the code that parses outside data with example inputs, so that a fuzzer can pick a target
 * by name and start from something well formed. A reader parses the text and then goes on to use
 * the result, for a crash may lie in the later use as well as in the parsing. Reader::Accepts
 * turns any std::exception into a plain refusal, so that what still gets through is a real
 * failure. Readers() holds the table that ties names, readers and examples together.
 */
#include "fuzz/readers.h"

#include <nlohmann/json.hpp>

#include "base/alphabetic_notation.h"
#include "base/log.h"
#include "core/player/user_data_json.h"
#include "data/loading/document.h"
#include "data/references.h"
#include "data/table_loader.h"
#include "data/tables.h"
#include "engine/assets/asset_store.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "online/cloud/cloud_documents.h"
#include "online/cloud/document_fields.h"
#include "online/cloud/version_number.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

// The results are thrown away: formatting the counts and writing the record again run the code
// that a loaded save meets next.
void ReadSaveRecord(std::string_view input) {
  const UserData record = UserDataFromJson(ParseJsonObject(input));
  for (const auto& [type, count] : record.Inventory) ToAlphabet(count.Truncated());
  UserDataToJson(record);
}

// Serialised from a real record, so the example keeps to the format that UserDataToJson writes,
// with one entry in each of four containers.
std::string ExampleSaveRecord() {
  UserData record;
  record.Inventory[E_ItemType::Coin_A] = 123456;
  record.GameRecordMap[E_GameMode::Stage].Level = 2;
  record.GearItems[E_GearType::PressMachine] = 3;
  record.AbilityCardList.push_back({7, 2, 1});
  return UserDataToJson(record).dump();
}

// The comma fold loads the sheets in the order of the type arguments. A sheet that the document
// lacks is skipped, so an input that holds a single sheet still gets to that sheet's parser.
template <class... Rows>
void ReadSheets(const Document& document) {
  const auto readSheet = [&]<class Row>() {
    if (document.Sheets().contains(Row::kSheetName)) Row::CommonLoad(document.Sheets(), true);
  };
  (readSheet.template operator()<Rows>(), ...);
}

// As the loader reads it, rows resolved; the tables of an earlier input are forgotten first.
void ReadGameData(std::string_view input) {
  TableLoader::Initialize();
  ReadSheets<AbilityCardData, Config, DefineData, DestObjData, GearData, PriceData, RewardData, SkillData,
             SkillSelectData, StageData, StoreData, UnitData>(Document(input));
  // Comes after the last sheet, since a reference can be resolved only once the row that it names
  // has been loaded.
  ResolveReferences();
}

// The shipped document: a smaller one would name rows that it no longer holds.
std::string ExampleGameData() {
  // Parsing and dumping drops the whitespace between tokens, while ordered_json keeps the members
  // in the document's order.
  return nlohmann::ordered_json::parse(AssetStore::Get().ReadData(kGameDataDocument)).dump();
}

// No two kinds of document share a field, so one input can be all of them.
void ReadBackendDocument(std::string_view input) {
  const nlohmann::json object = ParseJsonObject(input);
  const DocumentFields fields(object);
  ContentsInfo::From(fields);
  OfferwallInfo::From(fields);
  FirebaseUserData::From(fields).SaveContents();
  // The VersionNumber is built just to run its constructor on the text; when the version is absent
  // there is nothing to build.
  if (const auto text = FirebaseVersionInfo::From(fields).update_info_aos.version) const VersionNumber version(*text);
}

std::string ExampleBackendDocument() {
  return R"({"ios_review_version": "1.0", "update_info_aos": {"url": "https://example.org", "version": "1.2.3",
    "force_update_version": ["1.0.0"]}, "enable_interstitial_ads": true, "adventure": {"open_level": 3},
    "crystal_event": {"max_mining_count": 5, "enable_event": true, "target_country": {"KR": 1.5}},
    "event_offerwall": {"enable_event": true, "bonus_ratio": 0.5, "target": {"_1_includeList": ["US", 1]},
    "period": {"_1_date_start": "2030-01-01T09:00:00"}}, "saveDate": 640000000000000000, "userid": "a1",
    "binary": [123, 125], "binary_str": "e30="})";
}

void ReadRichText(std::string_view input) {
  const TextStyle style{.minSize = 22};
  LayOutText(ParseRichText(input, style.size), style, Rect::Around({}, {300, 90}));
  StripMarkup(input);
}

// Brings together nested tags, sizes given as a step and as a percentage, two kinds of line break
// and three scripts besides Latin, and ends with a tag left open.
std::string ExampleRichText() {
  return "<color=#FFC739>Wave <size=+4>2/5</size></color><br><b>Ряд-2</b> "
         "<size=150%>웨이브、ウェーブ</size>\n<color=red>";
}

}  // namespace

bool Reader::Accepts(std::string_view input) const {
  // Holds the log for the length of the call, so that a reader's messages do not flood the
  // fuzzer's output. A logged error is no refusal; an exception is.
  const LogListener silence([](LogLevel, std::string_view) {});
  try {
    read(input);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

const std::vector<Reader>& Readers() {
  // Built once and not changed afterwards: the fuzzer's entry point compares iterators from
  // separate calls and keeps a pointer to an element.
  static const std::vector<Reader> readers{
      {"save_record", ReadSaveRecord, ExampleSaveRecord},
      {"game_data", ReadGameData, ExampleGameData},
      {"backend_document", ReadBackendDocument, ExampleBackendDocument},
      {"rich_text", ReadRichText, ExampleRichText},
  };
  return readers;
}

}  // namespace scrapline
