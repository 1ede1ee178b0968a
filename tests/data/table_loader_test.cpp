/*
 * Runs TableLoader over whole game documents and checks what it fills, what it refuses and how a
 * refusal names its place. A test usually takes the shipped JSON, spoils a cell with set or swaps
 * a sheet with UseSheet, hands it over through UseDocument and runs LoadAll to its end. The tables
 * are static and outlive a test, so UseDocument and the fixture's destructor reset them with
 * TableLoader::Initialize. Logged errors gather in log, and a test that expects some must take
 * them out, because TearDown demands an empty log.
 */
#include "data/table_loader.h"

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "data/config_helper.h"
#include "engine/assets/asset_store.h"
#include "engine/localisation/localisation.h"
#include "platform/device/crypto.h"
#include "platform/device/paths.h"
#include "support/test_device.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Sets the cell of the column whose field is `field` in the given rows (from 1; 0 for every row).
std::function<void(Json&)> set(const char* sheet, const char* field, int row, const char* cell) {
  // The pointers are captured, not the texts, so the arguments must live as long as the returned
  // function, as string literals do.
  return [=](Json& sheets) {
    for (auto& [header, cells] : sheets[sheet].items()) {
      // A header reads "field:type". The colon in the comparison keeps "price" from matching
      // "price_idx:int". A field that matches no header changes nothing, and the expected refusal
      // then fails to come.
      if (!header.starts_with(std::string(field) + ":")) continue;
      for (std::size_t at = 0; at < cells.size(); ++at) {
        // Rows count from 1 as in the refusals, so row 3 is cells[2].
        if (row == 0 || at + 1 == static_cast<std::size_t>(row)) cells[at] = cell;
      }
    }
  };
}

class Loading : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the device and the world still exist during the
  // reset.
  ~Loading() override { TableLoader::Initialize(); }
  void TearDown() override { EXPECT_THAT(log.errors, ElementsAre()); }

  // The ordered JSON type keeps the columns in the file's order, which matters because the loader
  // binds them by position.
  static Json Shipped() { return Json::parse(ReadFile(AssetsFolder() / "GameData.json")); }

  void UseDocument(const std::string& text) {
    // The file and the preference together make the loader read this text in place of the shipped
    // document. Initialize comes last, so that tables loaded from an earlier document are not
    // kept.
    WriteFileAtomically(device.Folder() / "GameData.json", text);
    device->GetPreferences().SetInt("is_patch_success", 1);
    TableLoader::Initialize();
  }

  void UseSheet(const char* name, const char* sheet) {
    Json document = Shipped();
    // Swaps the whole sheet and leaves the others as shipped, so rows elsewhere that name its rows
    // may now point to nothing. The text "null" makes the sheet count as missing.
    document["jsonObject"][name] = Json::parse(sheet);
    UseDocument(document.dump());
  }

  // A task gets on only while frames are stepped. Result returns its value or throws what the task
  // threw, which is how the refusals reach the expectations.
  template <class T>
  static T Finish(Task<T> task) {
    task.Observe();
    while (task.IsRunning()) StepFrames();
    return task.Result();
  }

  void LoadAll() {
    // An earlier load may have ended halfway; its reports must not count towards this one.
    progress.clear();
    Finish(TableLoader::LoadAll([this](int total, int index) { progress.emplace_back(total, index); }));
  }

  // Each case spoils the shipped document, which is then refused with the line once every table has loaded.
  void ExpectRefusals(const std::vector<std::pair<std::function<void(Json&)>, std::string>>& cases) {
    for (const auto& [spoil, line] : cases) {
      // A new copy for each case, so that one fault can't be refused in place of the next.
      Json document = Shipped();
      spoil(document["jsonObject"]);
      UseDocument(document.dump());
      EXPECT_THAT([this] { LoadAll(); }, ThrowsMessage<std::invalid_argument>(HasSubstr(line)));
      EXPECT_EQ(progress.size(), 12U) << "every table loads before its rows are resolved";
    }
  }

  // The order of these members matters: the log is made first and destroyed last, so it also
  // catches what the device and the world report while they are taken down.
  LogCapture log;
  TestDevice device;
  World world;
  std::vector<std::pair<int, int>> progress;
};

TEST_F(Loading, FillsTheTwelveTablesInTurn) {
  LoadAll();
  // Stops the test here if nothing was reported, since front() and back() need an element.
  ASSERT_EQ(progress.size(), 12U);
  EXPECT_EQ(progress.front(), std::pair(12, 1));
  EXPECT_EQ(progress.back(), std::pair(12, 12));
  // The map leads to the very row in the list, not to a copy of it. Looking up an unknown index
  // throws instead of adding a row.
  EXPECT_EQ(&UnitData::UnitDataMap[UnitData::UnitDataList.at(0).index], &UnitData::UnitDataList[0]);
  EXPECT_THAT([] { RewardData::RewardDataMap[-1]; }, ThrowsMessage<std::out_of_range>("RewardData has no row -1"));
}

TEST_F(Loading, BindsColumnsByPositionAndReadsEveryType) {
  // Headers may carry spaces and a note after the type, and their names need not match the fields.
  // The first column sets the number of rows, two here, so the third cell of "b" is never parsed.
  // An enum cell may hold a name or a number.
  const Json store = Json::parse(R"({"StoreData": {" a : Int32 : note": [" 5", "+6"], "b:int": ["1", "2", "ignored"],
                            "c:Enum<E_StoreCategory>": ["None", "0"], "d:list<int>": ["[]", "[1, -2]"]}})");
  LoadAll();
  StoreData::CommonLoad(store, true);
  EXPECT_THAT(StoreData::StoreDataMap[5].reward_list, ElementsAre());
  EXPECT_THAT(StoreData::StoreDataMap[6].reward_list, ElementsAre(1, -2));

  // The second column lands in hp by its place alone, whatever its header says. "2e2" reads as
  // 200, and for a bool case and spaces don't matter, while "yes" counts as false.
  const Json sheets = Json::parse(R"({"UnitData": {"i:int": ["1", "2"], "f:Float": ["1.5", "2e2"],
                                                   "b:bool": [" TRUE ", "yes"]}})");
  const auto rows = UnitData::CommonLoad(sheets, false);
  EXPECT_TRUE(rows->map[1].is_destructible && !rows->map[2].is_destructible);
  EXPECT_EQ(rows->map[2].hp, 200);
  EXPECT_NE(UnitData::UnitDataMap[1].hp, 1.5F) << "a loaded table is replaced only when forced";
}

// The later tables still load; then the rows that name the emptied table's rows refuse the document, and the refusal
// names the cell that emptied it.
TEST_F(Loading, AValueFailureEmptiesOnlyItsTable) {
  // Cells that can't be read as their column's type: an empty number, a fraction for an int, an
  // empty bool and a list without brackets. The row named is that of the bad cell, so in the first
  // case row 2.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"i:int": ["1", ""]})", R"(sheet RewardData, row 2, column "i:int": Parse Faield =>  To)"},
      {R"({"i:int": ["1.5"]})", R"(sheet RewardData, row 1, column "i:int": Parse Faield => 1.5 To)"},
      {R"({"i:int": ["1"], "b:bool": [""]})", R"(sheet RewardData, row 1, column "b:bool": Parse Faield =>  To)"},
      {R"({"i:int": ["1"], "l:List<int>": ["1,2"]})", R"(sheet RewardData, row 1, column "l:List<int>": Parse)"},
  };
  for (const auto& [sheet, place] : cases) {
    UseSheet("RewardData", sheet);
    EXPECT_THAT([this] { LoadAll(); },
                ThrowsMessage<std::invalid_argument>(AllOf(StartsWith(place), HasSubstr("RewardData has no row"))));
    // One bad cell logs two errors, first its place and then the text that could not be read.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("sheet RewardData, row"), HasSubstr("Parse Faield => ")));
    // The table counts as loaded although it is empty, even when a good row came before the bad
    // one.
    EXPECT_TRUE(RewardData::isLoaded && RewardData::RewardDataList.empty()) << sheet;
    EXPECT_FALSE(UnitData::UnitDataList.empty());
  }
  Json document = Shipped();
  set("PriceData", "price", 3, "ten")(document["jsonObject"]);
  // One unreadable price empties the whole of PriceData, and StoreData then names prices that are
  // gone. The refusal must start with the cell at fault, not with the row that suffers from it.
  UseDocument(document.dump());
  EXPECT_THAT([this] { LoadAll(); }, ThrowsMessage<std::invalid_argument>(StartsWith(
                                         R"(sheet PriceData, row 3, column "price:int": Parse Faield => ten)")));
  // Takes out the errors of this load, so that neither TearDown nor a later check sees them.
  log.TakeErrors();
  // An earlier table emptied as well, whose emptiness is not what refuses the document: both cells are named.
  set("Config", "index", 1, "one")(document["jsonObject"]);
  // The document still holds the spoiled price, so two tables are empty now. Their cells are named
  // in the order of loading, followed by the reference that could not be resolved.
  UseDocument(document.dump());
  EXPECT_THAT([this] { LoadAll(); },
              ThrowsMessage<std::invalid_argument>(
                  AllOf(StartsWith(R"(sheet Config, row 1, column "index:int": Parse Faield => one)"),
                        HasSubstr(R"(; sheet PriceData, row 3, column "price:int": Parse Faield => ten)"),
                        HasSubstr(R"(; with those tables left empty, sheet StoreData, row 1, column "price_idx")"))));
  log.TakeErrors();
  // No row refers to Config by index, so an empty Config alone logs its errors but does not refuse
  // the document.
  UseSheet("Config", R"({"i:int": [""]})");
  LoadAll();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("sheet Config, row"), HasSubstr("Parse Faield => ")));
  EXPECT_TRUE(Config::isLoaded && Config::ConfigList.empty());
}

TEST_F(Loading, AnyOtherFaultEndsTheLoadAndNamesItsPlace) {
  // These faults lie in the shape of the sheet and not in a value: a header without a type, a
  // repeated index ("01" is 1 again), an enum name that does not exist, a type that does not fit
  // the field, a column shorter than the first, a cell that is no text, and more columns than the
  // row has fields.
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
    // The load stops at the faulty sheet: tables before it are filled, SkillData after it is not.
    // An unreadable value would have let all twelve go through.
    EXPECT_EQ(progress.size(), 6U);
    EXPECT_TRUE(PriceData::isLoaded && !SkillData::isLoaded);
  }
  // The last text opens a hundred thousand brackets and closes none; it must end in an exception
  // too, however deeply the parser has to go.
  for (const std::string& text : std::vector<std::string>{"", "[]", "{}", R"({"a":)" + std::string(100000, '[')}) {
    UseDocument(text);
    EXPECT_THROW(LoadAll(), std::exception);
  }
}

// A row that names a row that is not there would leave the lobby, a run or a level-up stuck when the game reaches it.
TEST_F(Loading, ADocumentWhoseRowsNameMissingRowsIsRefusedWithThePlace) {
  // Each line spoils one reference. A stage needs three groups, and stages and chapters must
  // follow on without gaps: calling the third stage 7 asks for a stage 6. Row 0 changes a whole
  // column, for rules about the sheet as a whole, such as the gear cards of rarity 2 that a run's
  // opening deal is made of. Those refusals name a column but no row.
  const std::vector<std::pair<std::function<void(Json&)>, std::string>> cases{
      {set("StageData", "reward_list", 1, "[1001, 9999]"),
       R"(sheet StageData, row 1, column "reward_list": RewardData has no row 9999)"},
      {set("StageData", "obj_group_list", 2, "[2, 3, 77]"),
       R"(sheet StageData, row 2, column "obj_group_list": group 77 has no objects)"},
      {set("StageData", "obj_group_list", 1, "[1, 2]"),
       R"(sheet StageData, row 1, column "obj_group_list": 2 groups, where a stage needs 3)"},
      {set("StageData", "obj_group_list", 3, "[0, 0, 1]"),
       R"(sheet StageData, row 3, column "obj_group_list": groups 0 and 0 hold no big object for the boss wave)"},
      {set("StageData", "max_wave", 2, "0"),
       R"(sheet StageData, row 2, column "max_wave": a stage needs at least its boss wave)"},
      {set("StageData", "stage", 3, "7"),
       R"(sheet StageData, row 3, column "stage": chapter 0 has no stage 6 to come before it)"},
      {set("StageData", "chapter", 11, "5"),
       R"(sheet StageData, row 11, column "chapter": there is no chapter 4 to come before it)"},
      {set("SkillData", "gear_idx", 4, "99"), R"(sheet SkillData, row 4, column "gear_idx": GearData has no row 99)"},
      {set("SkillData", "gear_idx", 1, "0"), R"(sheet SkillData, row 1, column "gear_idx": Saw_Add adds no gear)"},
      {set("SkillSelectData", "skill_idx", 5, "99999"),
       R"(sheet SkillSelectData, row 5, column "skill_idx": SkillData has no row 99999)"},
      {set("SkillSelectData", "enable", 0, "false"),
       R"(sheet SkillSelectData, column "enable": no enabled card of rarity 2 adds a gear)"},
      {set("AbilityCardData", "skill_idx", 2, "0"),
       R"(sheet AbilityCardData, row 2, column "skill_idx": SkillData has no row 0)"},
      {set("AbilityCardData", "rarity", 0, "1"),
       R"(sheet AbilityCardData, column "rarity": no card of rarity 2, which the draw can give)"},
      {set("DestObjData", "unit_idx", 6, "999"),
       R"(sheet DestObjData, row 6, column "unit_idx": UnitData has no row 999)"},
      {[](Json& sheets) {
         // The row is sought by its index, so the case holds wherever it stands in the sheet. The
         // cells are texts, hence the comparison with a text.
         for (auto& index : sheets["DestObjData"]["index:int"]) {
           if (index == "100001") index = "199999";
         }
       },
       R"(sheet DestObjData, column "index": no row 100001, the gold bar)"},
      {set("StoreData", "reward_list", 2, "[77]"),
       R"(sheet StoreData, row 2, column "reward_list": RewardData has no row 77)"},
      {set("StoreData", "price_idx", 3, "9"), R"(sheet StoreData, row 3, column "price_idx": PriceData has no row 9)"},
  };
  ExpectRefusals(cases);
}

// A count or a price below zero would take from the player, a rarity outside its frames breaks the screens that show
// it, and a stage or an object without levels, weight or health has nothing to play.
TEST_F(Loading, ADocumentWithAValueThatCannotBeIsRefusedWithThePlace) {
  // The cases sit close to the limits. Amounts, levels, weight and health must be above zero, so 0
  // itself is refused for several of them. A price or a purchase limit may be 0, where a limit of
  // 0 means that there is none. Both rarities are tried on either side of their range: 0 and 6 for
  // 1 to 5, 0 and 4 for 1 to 3.
  ExpectRefusals({
      {set("RewardData", "amount", 2, "-150"),
       R"(sheet RewardData, row 2, column "amount": -150, where it must be at least 1)"},
      {set("RewardData", "amount", 1, "0"),
       R"(sheet RewardData, row 1, column "amount": 0, where it must be at least 1)"},
      {set("StageData", "max_level", 3, "0"),
       R"(sheet StageData, row 3, column "max_level": 0, where it must be at least 1)"},
      {set("StageData", "weight", 4, "-1"), R"(sheet StageData, row 4, column "weight": -1, where it must be above 0)"},
      {set("UnitData", "hp", 3, "0"), R"(sheet UnitData, row 3, column "hp": 0, where it must be above 0)"},
      {set("UnitData", "hp", 1, "-100"), R"(sheet UnitData, row 1, column "hp": -100, where it must be above 0)"},
      {set("PriceData", "price", 3, "-10"),
       R"(sheet PriceData, row 3, column "price": -10, where it must be at least 0)"},
      {set("StoreData", "purchase_limit", 2, "-1"),
       R"(sheet StoreData, row 2, column "purchase_limit": -1, where it must be at least 0)"},
      {set("AbilityCardData", "rarity", 50, "6"),
       R"(sheet AbilityCardData, row 50, column "rarity": 6, where it must be 1 to 5)"},
      {set("AbilityCardData", "rarity", 1, "0"),
       R"(sheet AbilityCardData, row 1, column "rarity": 0, where it must be 1 to 5)"},
      {set("SkillSelectData", "rarity", 4, "4"),
       R"(sheet SkillSelectData, row 4, column "rarity": 4, where it must be 1 to 3)"},
      {set("SkillSelectData", "rarity", 2, "0"),
       R"(sheet SkillSelectData, row 2, column "rarity": 0, where it must be 1 to 3)"},
  });
}

// A missing atlas leaves the first run in `Ready`, a missing picture plays a run without objects.
TEST_F(Loading, ADocumentThatNamesAPictureOrATextThatIsNotThereIsRefusedWithThePlace) {
  // Several picture names are put together from the row: skill 2 asks for Card_2, group 3 for
  // Dust_3_1, and a reward's type for a picture of its own name. "None" and "999" can therefore be
  // read as types and are refused only here.
  ExpectRefusals({
      {set("DestObjData", "atlas_key", 1, "Atlas_Object_Nowhere"),
       R"(sheet DestObjData, row 1, column "atlas_key": there is no atlas Atlas_Object_Nowhere)"},
      {set("DestObjData", "sprite_key", 2, "Anvil"),
       R"(sheet DestObjData, row 2, column "sprite_key": Atlas_Object_Kitchen has no picture Anvil)"},
      {set("DestObjData", "debris_key", 3, "Tin_Chunk"),
       R"(sheet DestObjData, row 3, column "debris_key": Atlas_Object_Common has no picture Tin_Chunk)"},
      {set("AbilityCardData", "skill_idx", 7, "2"),
       R"(sheet AbilityCardData, row 7, column "skill_idx": Atlas_Item has no picture Card_2)"},
      // Without a debris_key, the chunks are the group's dust in the object's own atlas.
      {set("DestObjData", "group", 2, "3"),
       R"(sheet DestObjData, row 2, column "group": Atlas_Object_Kitchen has no picture Dust_3_1)"},
      // The first stage's rewards, shown in the lobby and once it is completed.
      {set("RewardData", "type", 2, "None"),
       R"(sheet RewardData, row 2, column "type": Atlas_Item has no picture None)"},
      {set("RewardData", "type", 3, "999"), R"(sheet RewardData, row 3, column "type": Atlas_Item has no picture 999)"},
  });

  // The texts of the shipped game without one term.
  const std::pair<const char*, const char*> lacks[] = {
      {"Desc/N_1003", R"(sheet AbilityCardData, row 3, column "skill_idx": there is no text Desc/N_1003)"},
      {"Desc/Stage_1_3", R"(sheet StageData, row 9, column "stage": there is no text Desc/Stage_1_3)"},
      {"Desc/D_Energy", R"(sheet RewardData, row 4, column "type": there is no text Desc/D_Energy)"},
  };
  for (const auto& [term, line] : lacks) {
    // Each round builds its own copy of the English texts. The term is erased from all the files,
    // as erasing a key that a file lacks does nothing, so the test need not know which file holds
    // it.
    const TemporaryFolder texts;
    for (const auto& file : std::filesystem::directory_iterator(AssetsFolder() / "locale" / "en")) {
      Json terms = Json::parse(ReadFile(file.path()));
      terms.erase(term);
      std::filesystem::create_directories(texts.Path() / "en");
      WriteFileAtomically(texts.Path() / "en" / file.path().filename(), terms.dump());
    }
    // While this object lives, the loader looks up its texts here. It is declared after the folder
    // and so is gone before the folder is.
    const Localisation text(texts.Path().string());
    UseDocument(Shipped().dump());
    // Compares the whole message, so no other complaint may stand beside the one about the missing
    // text.
    EXPECT_THAT([this] { LoadAll(); }, ThrowsMessage<std::invalid_argument>(line));
  }

  // The art of the shipped game without the last of a group's dust pictures: a chunk may take any of them.
  const TemporaryFolder art;
  std::filesystem::create_directories(art.Path() / "atlases");
  for (const auto& file : std::filesystem::directory_iterator(AssetsFolder() / "atlases")) {
    // Links are enough, because a single atlas differs from the shipped art.
    std::filesystem::create_symlink(file.path(), art.Path() / "atlases" / file.path().filename());
  }
  const auto kitchen = art.Path() / "atlases" / "Atlas_Object_Kitchen.json";
  Json atlas = Json::parse(ReadFile(kitchen));
  atlas["sprites"].erase("Dust_1_6");
  // The atlas has been read through the link by now. Removing the link first makes the changed
  // atlas a file of its own and leaves the shipped one untouched.
  std::filesystem::remove(kitchen);
  WriteFileAtomically(kitchen, atlas.dump());
  // Takes the place of the shipped art for the load below, in the same way as the texts above.
  const AssetStore pictures(art.Path().string());
  UseDocument(Shipped().dump());
  EXPECT_THAT([this] { LoadAll(); },
              ThrowsMessage<std::invalid_argument>(
                  R"(sheet DestObjData, row 1, column "group": Atlas_Object_Kitchen has no picture Dust_1_6)"));
}

TEST_F(Loading, OpensAWrappedAndSealedDocumentOnDemand) {
  device->GetSettings().Override("game_data_base64=true");
  device->GetSettings().Override("game_data_key=secret");
  // Sealed first and wrapped in Base64 afterwards, so the loader has to undo the two in reverse
  // order. Both settings are in place before the document is handed over.
  UseDocument(ToBase64(Seal(Shipped().dump(), "secret")));
  // Nobody has called LoadAll: asking for one config value opens the document by itself, and
  // UnitData stays unloaded.
  EXPECT_EQ(Finish(ConfigHelper::GetValueAsColor(ConfigKey::Txt_White)), kWhite);
  EXPECT_FALSE(UnitData::isLoaded);
}

TEST_F(Loading, RowsWrittenToTheLiveSpreadsheetComeBack) {
  // There is no spreadsheet yet, so the call logs one error and does not throw.
  StageData::LoadFromGoogle({}, true);
  EXPECT_EQ(log.TakeErrors().size(), 1U);

  Json document = Shipped();
  // Twelve ids, as many as there are tables.
  for (int id = 1; id <= 12; ++id) document["sheetIDList"].push_back(std::to_string(id));
  std::filesystem::create_directory(device.Folder() / "spreadsheets");
  // A file named after the spreadsheet's id plays the live spreadsheet, so that writing and
  // reading need no network.
  WriteFileAtomically(device.Folder() / "spreadsheets" / (StageData::spreadSheetID() + ".json"), document.dump());

  std::vector<bool> wereNew;
  // Both rounds write index 900: the first adds the row, the second replaces it, which the
  // callback reports as true and then false. The weight 0.1 has no exact binary form, so it comes
  // back equal only if its text keeps enough digits.
  for (const float weight : {1.0F, 0.1F}) {
    StageData::Write({.index = 900, .mode = E_GameMode::Dungeon_B, .weight = weight, .obj_group_list = {4, 5}},
                     [&](bool isNew) { wereNew.push_back(isNew); });
  }
  // The flag forces the load, so the rows written just now replace those in memory.
  StageData::LoadFromGoogle({}, true);
  EXPECT_THAT(wereNew, ElementsAre(true, false));
  EXPECT_EQ(StageData::Get(E_GameMode::Dungeon_B, 0, 0).weight, 0.1F);
  EXPECT_THAT(StageData::StageDataMap[900].obj_group_list, ElementsAre(4, 5));
}

TEST_F(Loading, ConfigValuesFallBackInsteadOfFailing) {
  using enum ConfigKey;
  // Txt_Red stands here twice, and the first row wins: "#F00" gives red, where the second would
  // give green. It also counts once among the colours, and "TRUE" and "12" are left out of them.
  Config::Publish({{.index = 1, .key = "Txt_Red", .value = "#F00"},
                   {.index = 2, .key = "Txt_Red", .value = "00FF00"},
                   {.index = 3, .key = "Txt_Black", .value = "TRUE"},
                   {.index = 4, .key = "Txt_Brown", .value = "12"}});
  EXPECT_EQ(ConfigHelper::TryGetValueAsColor(Txt_Red), (Color{1, 0, 0}));
  EXPECT_EQ(ConfigHelper::GetAllColorConfigs().size(), 1U);
  EXPECT_EQ(ConfigHelper::TryGetValueAsInt(Txt_Brown, 5), 12);
  // A text that is no number gives the caller's fallback, 5 here.
  EXPECT_EQ(ConfigHelper::TryGetValueAsInt(Txt_Red, 5), 5);
  EXPECT_TRUE(ConfigHelper::TryGetValueAsBool(Txt_Black) && ConfigHelper::TryGetValueAsBool(Txt_White, true));
  // For a bool the fallback serves only a key without a row, as with Txt_White above. "12" is
  // there but is not true, so the answer is false in spite of the fallback.
  EXPECT_FALSE(ConfigHelper::TryGetValueAsBool(Txt_Brown, true));
  // A key that no row holds gives an empty text instead of an exception.
  EXPECT_EQ(ConfigHelper::TryGetValue(ConfigKey{9}), "");
}

}  // namespace
}  // namespace scrapline
