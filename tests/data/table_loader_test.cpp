#include "data/table_loader.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/config_helper.h"
#include "platform/device/crypto.h"
#include "platform/device/paths.h"
#include "support/test_device.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Loading : public testing::Test {
 protected:
  ~Loading() override { TableLoader::Initialize(); }
  void TearDown() override { EXPECT_THAT(log.errors, ElementsAre()); }

  static Json Shipped() { return Json::parse(ReadFile(AssetsFolder() / "GameData.json")); }

  void UseDocument(const std::string& text) {
    WriteFileAtomically(device.Folder() / "GameData.json", text);
    device->GetPreferences().SetInt("is_patch_success", 1);
    TableLoader::Initialize();
  }

  void UseSheet(const char* name, const char* sheet) {
    Json document = Shipped();
    document["jsonObject"][name] = Json::parse(sheet);
    UseDocument(document.dump());
  }

  template <class T>
  static T Finish(Task<T> task) {
    task.Observe();
    while (task.IsRunning()) StepFrames();
    return task.Result();
  }

  void LoadAll() {
    progress.clear();
    Finish(TableLoader::LoadAll([this](int total, int index) { progress.emplace_back(total, index); }));
  }

  LogCapture log;
  TestDevice device;
  World world;
  std::vector<std::pair<int, int>> progress;
};

TEST_F(Loading, FillsTheTwelveTablesInTurn) {
  LoadAll();
  ASSERT_EQ(progress.size(), 12U);
  EXPECT_EQ(progress.front(), std::pair(12, 1));
  EXPECT_EQ(progress.back(), std::pair(12, 12));
  EXPECT_EQ(&UnitData::UnitDataMap[UnitData::UnitDataList.at(0).index], &UnitData::UnitDataList[0]);
  EXPECT_THAT([] { RewardData::RewardDataMap[-1]; }, ThrowsMessage<std::out_of_range>("RewardData has no row -1"));
}

TEST_F(Loading, BindsColumnsByPositionAndReadsEveryType) {
  UseSheet("StoreData", R"({" a : Int32 : note": [" 5", "+6"], "b:int": ["1", "2", "ignored"],
                            "c:Enum<E_StoreCategory>": ["None", "0"], "d:list<int>": ["[]", "[1, -2]"]})");
  LoadAll();
  EXPECT_THAT(StoreData::StoreDataMap[5].reward_list, ElementsAre());
  EXPECT_THAT(StoreData::StoreDataMap[6].reward_list, ElementsAre(1, -2));

  const Json sheets = Json::parse(R"({"UnitData": {"i:int": ["1", "2"], "f:Float": ["1.5", "2e2"],
                                                   "b:bool": [" TRUE ", "yes"]}})");
  const auto rows = UnitData::CommonLoad(sheets, false);
  EXPECT_TRUE(rows->map[1].is_destructible && !rows->map[2].is_destructible);
  EXPECT_EQ(rows->map[2].hp, 200);
  EXPECT_NE(UnitData::UnitDataMap[1].hp, 1.5F) << "a loaded table is replaced only when forced";
}

TEST_F(Loading, AValueFailureEmptiesOnlyItsTable) {
  for (const char* sheet : {R"({"i:int": ["1", ""]})", R"({"i:int": ["1.5"]})", R"({"i:int": ["1"], "b:bool": [""]})",
                            R"({"i:int": ["1"], "l:List<int>": ["1,2"]})"}) {
    UseSheet("RewardData", sheet);
    LoadAll();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("sheet RewardData, row"), HasSubstr("Parse Faield => ")));
    EXPECT_TRUE(RewardData::isLoaded && RewardData::RewardDataList.empty()) << sheet;
    EXPECT_FALSE(UnitData::UnitDataList.empty());
  }
}

TEST_F(Loading, AnyOtherFaultEndsTheLoadAndNamesItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"null", "sheet RewardData is missing"},
      {R"({"index": ["1"]})", R"(column "index")"},
      {R"({"i:int": ["1", "01"]})", R"(row 2, column "i:int")"},
      {R"({"i:int": ["1"], "t:E_ItemType": ["coin_a"]})", R"(row 1, column "t:E_ItemType")"},
      {R"({"i:int": ["1"], "t:E_GearType": ["None"]})", R"(row 1, column "t:E_GearType")"},
      {R"({"i:int": ["1", "2"], "t:E_ItemType": ["None"]})", R"(row 2, column "t:E_ItemType")"},
      {R"({"i:int": ["1"], "l:List<int>": ["[ ]"]})", "not a whole number"},
      {R"({"i:string": ["1"]})", R"(row 1, column "i:string")"},
      {R"({"i:int": [["1"]]})", "not a text"},
      {R"({"i:int": ["1"], "t:E_ItemType": ["1"], "a:int": ["1"], "x:int": ["1"]})", "more columns"},
  };
  for (const auto& [sheet, place] : cases) {
    UseSheet("RewardData", sheet);
    EXPECT_THAT([this] { LoadAll(); }, ThrowsMessage<std::exception>(HasSubstr(place)));
    EXPECT_EQ(progress.size(), 6U);
    EXPECT_TRUE(PriceData::isLoaded && !SkillData::isLoaded);
  }
  for (const std::string& text : std::vector<std::string>{"", "[]", "{}", R"({"a":)" + std::string(100000, '[')}) {
    UseDocument(text);
    EXPECT_THROW(LoadAll(), std::exception);
  }
}

TEST_F(Loading, OpensAWrappedAndSealedDocumentOnDemand) {
  device->GetSettings().Override("game_data_base64=true");
  device->GetSettings().Override("game_data_key=secret");
  UseDocument(ToBase64(Seal(Shipped().dump(), "secret")));
  EXPECT_EQ(Finish(ConfigHelper::GetValueAsColor(ConfigKey::Txt_White)), kWhite);
  EXPECT_FALSE(UnitData::isLoaded);
}

TEST_F(Loading, RowsWrittenToTheLiveSpreadsheetComeBack) {
  StageData::LoadFromGoogle({}, true);
  EXPECT_EQ(log.TakeErrors().size(), 1U);

  Json document = Shipped();
  for (int id = 1; id <= 12; ++id) document["sheetIDList"].push_back(std::to_string(id));
  std::filesystem::create_directory(device.Folder() / "spreadsheets");
  WriteFileAtomically(device.Folder() / "spreadsheets" / (StageData::spreadSheetID() + ".json"), document.dump());

  std::vector<bool> wereNew;
  for (const float weight : {1.0F, 0.1F}) {
    StageData::Write({.index = 900, .mode = E_GameMode::Dungeon_B, .weight = weight, .obj_group_list = {4, 5}},
                     [&](bool isNew) { wereNew.push_back(isNew); });
  }
  StageData::LoadFromGoogle({}, true);
  EXPECT_THAT(wereNew, ElementsAre(true, false));
  EXPECT_EQ(StageData::Get(E_GameMode::Dungeon_B, 0, 0).weight, 0.1F);
  EXPECT_THAT(StageData::StageDataMap[900].obj_group_list, ElementsAre(4, 5));
}

TEST_F(Loading, ConfigValuesFallBackInsteadOfFailing) {
  using enum ConfigKey;
  Config::Publish({{.index = 1, .key = "Txt_Red", .value = "#F00"},
                   {.index = 2, .key = "Txt_Red", .value = "00FF00"},
                   {.index = 3, .key = "Txt_Black", .value = "TRUE"},
                   {.index = 4, .key = "Txt_Brown", .value = "12"}});
  EXPECT_EQ(ConfigHelper::TryGetValueAsColor(Txt_Red), (Color{1, 0, 0}));
  EXPECT_EQ(ConfigHelper::GetAllColorConfigs().size(), 1U);
  EXPECT_EQ(ConfigHelper::TryGetValueAsInt(Txt_Brown, 5), 12);
  EXPECT_EQ(ConfigHelper::TryGetValueAsInt(Txt_Red, 5), 5);
  EXPECT_TRUE(ConfigHelper::TryGetValueAsBool(Txt_Black) && ConfigHelper::TryGetValueAsBool(Txt_White, true));
  EXPECT_FALSE(ConfigHelper::TryGetValueAsBool(Txt_Brown, true));
  EXPECT_EQ(ConfigHelper::TryGetValue(ConfigKey{9}), "");
}

}  // namespace
}  // namespace scrapline
