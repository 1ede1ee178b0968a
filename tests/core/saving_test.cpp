/*
 * Checks that the player's data survives a restart and that damaged files do not stop the game
 * from starting. Tests change the record, save it, then restart and compare what was loaded or
 * read the file itself. A save replaces save.dat and leaves the former one as save.bak, from which
 * a load recovers. Frames matter as well, since a second ordinary save within one frame is
 * refused.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/const.h"
#include "core/player/user_data_json.h"
#include "support/game_test.h"

namespace scrapline {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using enum E_ItemType;

class Saving : public GameTest {
 protected:
  static std::int64_t Coins() { return Player().GetItemCount(Coin_A).ToInt64(); }

  // Reads the file rather than the record, so it shows what has really been written.
  int StoredTutorialStep() { return Json::parse(device->GetSaveFile().ReadRaw())["UserData"]["TutorialIdx"]; }

  // The frame has to pass first, or a save made earlier in the same frame would make this one be
  // refused.
  void SaveWithCoins(int added) {
    Player().AddItem(Coin_A, added);
    StepFrames();
    Player().Save(true);
  }

  // Cuts the file to 40 bytes, too few for it to be read back.
  void Truncate(const char* file) { std::filesystem::resize_file(device.Folder() / file, 40); }
};

TEST_F(Saving, ANewPlayerIsStoredAtOnceAndKnownAtTheNextStart) {
  EXPECT_THAT(eventLines, ElementsAre("install", "launch ads_count=0 inapp_count=0 chapter=0 stage=0 lv=0 no_ads=0"));
  EXPECT_TRUE(Const::IsNewUser);
  const std::int64_t firstUuid = Record().GetUUID();

  Restart(1h);
  EXPECT_THAT(events, ElementsAre());
  StepFrames();
  EXPECT_THAT(eventLines, ElementsAre("launch ads_count=0 inapp_count=0 no_ads=0 chapter=0 stage=0 lv=0"));
  EXPECT_FALSE(Const::IsNewUser || Player().TakeLoadNotice());
  EXPECT_EQ(Coins(), 250);
  EXPECT_EQ(Player().GetGearItemCount(E_GearType::PressMachine), 3);
  EXPECT_EQ(Record().CreatedAt, DateTime(2030, 1, 1, 12));
  // The id is made anew at each start, so it must differ from the one before.
  EXPECT_THAT(Record().GetUUID(), testing::AllOf(testing::Ne(0), testing::Ne(firstUuid)));
}

TEST_F(Saving, EveryKindOfMemberSurvivesARestart) {
  // The values are picked to show losses: a time with a single tick in its last place, a total
  // beyond 32 bits and an empty list.
  const Json members = Json::parse(R"({
    "PurchaseList": [{"Index": 2, "PurchaseCount": 1, "PurchaseTime": "2030-01-01T08:00:00.0000001"}],
    "AbilityCardList": [{"Index": 5, "Level": 2, "Count": 1}],
    "GameRecordMap": {"Stage": {"Stage": 3, "Level": 1, "EnterDate": "2030-01-01T11:00:00"}},
    "Inventory": {"Coin_B": {"coefficient": 1.001, "magnitude": 1}},
    "Gears": {"UFO": {"GearType": "UFO", "Level": 4, "ChipCount": 2}},
    "AdRewardRecordMap": {"Gold_Rain": {"count": 1, "type": "Gold_Rain", "rewardDate": "2030-01-01T10:00:00"}},
    "CountRecordMap": {"HeartBeartCount": 7}, "RandomSeeds": [-5, 9], "AbilityCardPull": [],
    "UpgradeGearPull": [{"Item1": 2, "Item2": "Hand"}], "TotalStageClearSecond": 5000000000,
    "IsFirstGame": false, "GameSpeed": 1.5, "FirstEcpm": "0.01"})");
  // Members left out of the text must load with their defaults, so the expected document is a
  // default one with these members laid over it.
  Json expected = UserDataToJson(UserData());
  expected.update(members);

  Record() = UserDataFromJson(members);
  Player().Save(true);
  Restart(1h);
  EXPECT_EQ(UserDataToJson(Record()), expected);
  EXPECT_EQ(Record().OfflineRewardDate, DateTime::Max());
  EXPECT_EQ(Player().GetItemCount(Coin_B).ToInt64(), 1001);
}

TEST_F(Saving, AMemberOfTheWrongTypeIsRefusedByName) {
  // Each text holds one faulty member, whose name the error must contain. 3000000000 does not fit
  // a 32-bit integer, and 1e300 does not fit a float.
  for (const char* text :
       {R"({"Chapter": "1"})", R"({"Chapter": 1.5})", R"({"Chapter": 3000000000})", R"({"IsFirstGame": 0})",
        R"({"GameSpeed": 1e300})", R"({"CreatedAt": "today"})", R"({"RandomSeeds": {}})", R"({"Gears": {"Laser": {}}})",
        R"({"Inventory": {"Coin_A": 5}})", R"({"AdWatchRecord": null})"}) {
    const Json json = Json::parse(text);
    EXPECT_THAT([&] { UserDataFromJson(json); }, testing::ThrowsMessage<std::exception>(HasSubstr(json.begin().key())));
  }
}

TEST_F(Saving, OneSaveAFrameExceptThoseThatMustNotBeDropped) {
  Record().TutorialIdx = 1;
  EXPECT_TRUE(Player().Save(true));
  Record().TutorialIdx = 2;
  EXPECT_FALSE(Player().Save(true));
  EXPECT_EQ(StoredTutorialStep(), 1);
  // This save goes through in the same frame, so the file moves from 1 to 2.
  EXPECT_TRUE(Player().SaveWithoutFail());

  Record().TutorialIdx = 3;
  StepFrames();
  Player().AutoSaveEnable(false);
  EXPECT_FALSE(Player().Save(true) || Player().SaveWithoutFail());
  Player().AutoSaveEnable(true);
  // Without the force flag the call answers true but writes nothing yet, so the file still holds 2
  // and not 3.
  EXPECT_TRUE(Player().Save(false));
  EXPECT_EQ(StoredTutorialStep(), 2);

  RestartDevice();
  EXPECT_FALSE(Player().Save(true));
}

TEST_F(Saving, ASaveFromAWorkerIsMadeAtTheStartOfTheNextFrame) {
  // The step is set to 4 after the worker was started, yet the file holds 4: the save takes the
  // record as it is when the next frame begins.
  const Task<bool> saving = RunOnWorker([player = &Player()] { return player->Save(true); });
  Record().TutorialIdx = 4;
  StepFrames();
  EXPECT_TRUE(saving.Result());
  EXPECT_EQ(StoredTutorialStep(), 4);
}

TEST_F(Saving, AnUnreadableSaveGivesWayToTheBackup) {
  SaveWithCoins(10);
  SaveWithCoins(10);
  // The two saves held 260 and 270 coins, so losing the newer leaves the backup with 260.
  Truncate("save.dat");
  Restart();
  EXPECT_EQ(Coins(), 260);

  SaveWithCoins(5);
  // This file can be read, but its chapter has the wrong type, so the load must refuse it as well.
  // Writing it pushed the save with 265 coins into the backup.
  device->GetSaveFile().Put("UserData", {{"Chapter", "first"}});
  device->GetSaveFile().Write();
  Restart();
  EXPECT_EQ(Coins(), 265);
  EXPECT_STREQ(Player().TakeLoadNotice(), UserDataSystem::kOlderSaveTerm);
  EXPECT_EQ(Player().TakeLoadNotice(), nullptr);
  log.TakeErrors();
}

TEST_F(Saving, WithoutAnyReadableFileANewPlayerStartsAndIsToldOnce) {
  SaveWithCoins(10);
  Truncate("save.dat");
  // With the backup gone too, the coins fall back to a new player's 250, and the notice differs
  // from the one for an older save.
  Truncate("save.bak");
  Restart();
  EXPECT_EQ(Coins(), 250);
  EXPECT_STREQ(Player().TakeLoadNotice(), UserDataSystem::kLostSaveTerm);
  EXPECT_EQ(Player().TakeLoadNotice(), nullptr);
  log.TakeErrors();
}

}  // namespace
}  // namespace scrapline
