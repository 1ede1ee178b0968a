/*
 * Starts the application, often several times over the same folder, and checks what a player meets
 * on the way to the lobby or the first game: loading texts, kept choices, the clock, broken data,
 * spoiled saves, the update reward and the resolution. Files and preferences outlast a launch, so
 * a test prepares the next start by changing them or by passing options to Launch. Launching again
 * while the app runs stands for a kill: what the next start finds is only what had been saved.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/scenes/scenes.h"
#include "core/const.h"
#include "core/time_system.h"
#include "data/tables.h"
#include "engine/drawing/window_renderer.h"
#include "engine/drawing/world_picture.h"
#include "engine/ui/raycast.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "shell/popups/popup_manager.h"
#include "support/application_test.h"

namespace scrapline {
namespace {

using testing::Contains;
using testing::StartsWith;
using StartUp = ApplicationTest;

TEST_F(StartUp, ANewPlayerSeesTheTablesCountedAndPaysForTheFirstStage) {
  Launch();
  std::set<std::string> seen;
  ASSERT_TRUE(RunUntil([&] {
    // Collected all the way through loading, because the counted texts replace one another and the
    // last frame would show few of them.
    for (const std::string& text : VisibleTexts()) seen.insert(text);
    return IsInGameScene();
  }));
  const std::string loading = Translate("Page/Page_Loading_Init");
  EXPECT_THAT(seen,
              testing::IsSupersetOf({loading + " (1/12)", loading + " (12/12)", Translate("Page/Page_Loading_Desc")}));
  // The game scene is reached while the transition still covers it, and the stage has been paid
  // for by then.
  EXPECT_TRUE(PopupManager::Instance()->IsShowTransition());
  EXPECT_EQ(GameRoot::UDS().GetItemCount(E_ItemType::Energy), 45);
  EXPECT_EQ(Record().StageTryCount, 1);
  EXPECT_TRUE(Device::Current().GetVirtualWindow().IsScreenKeptOn());
}

TEST_F(StartUp, ASecondStartCopiesNoPicturesAndKeepsThePlayersChoices) {
  LaunchIntoLobby();
  EXPECT_EQ(Record().StageTryCount, 0);
  // Removed as a probe: a start that copied the pictures again would bring it back.
  ASSERT_TRUE(std::filesystem::remove(folder.Path() / "push_3.jpg"));
  Device::Current().GetPreferences().SetInt("vibe_on", 0);
  Localisation::Get().SetLanguage("ko");

  LaunchIntoLobby();
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "push_3.jpg"));
  EXPECT_FALSE(Device::Current().GetHaptics().IsEnabled());
  EXPECT_EQ(Localisation::Get().Language(), "ko");
  // The launch option outranks the language that the player chose before.
  Launch({"language=ru"});
  EXPECT_EQ(Localisation::Get().Language(), "ru");
}

TEST_F(StartUp, ASlowTimeServerHoldsNothingUpAndStillSetsTheClock) {
  Launch();
  // The answer takes 4.9 s, longer than loading. The record is therefore created with the device's
  // date in 2030, and the clock moves to 2031 when the answer is in.
  Device::Current().GetCannedHttp().AnswerWithDate({2031, 5, 5}, 4.9s);
  ASSERT_TRUE(RunUntil([] { return GameRoot::Instance()->IsInit(); }));
  EXPECT_FALSE(TimeSystem::IsInit());
  EXPECT_EQ(Record().CreatedAt.Year(), 2030);
  ASSERT_TRUE(RunUntil(TimeSystem::IsInit));
  EXPECT_EQ(TimeSystem::GetCurTime().Year(), 2031);
}

// Also data that would let the first run start and then hold it in `Ready` for good.
TEST_F(StartUp, BrokenGameDataStopsOnTheLoadingScreenAndSaysSo) {
  nlohmann::ordered_json noAtlas = nlohmann::ordered_json::parse(ReadFile(AssetsFolder() / "GameData.json"));
  // Index 0 is the column's first value, which the error message calls row 1.
  noAtlas["jsonObject"]["DestObjData"]["atlas_key:string"][0] = "Atlas_Object_Nowhere";
  // The first document cannot be parsed at all; the second is sound JSON, but names an atlas that
  // does not exist.
  const std::pair<std::string, std::string> documents[] = {
      {"{", "Failed to initialize data: "},
      {noAtlas.dump(), R"(Failed to initialize data: sheet DestObjData, row 1, column "atlas_key": there is no atlas)"},
  };
  for (const auto& [document, line] : documents) {
    WriteFileAtomically(folder.Path() / "broken.json", document);
    Launch({"game_data_file=" + (folder.Path() / "broken.json").string()});
    RunFor(5s);
    // Pausing and quitting save in a running game. Here no data was loaded, so neither may leave a
    // `save.dat`, as checked below.
    Send(AppEvent::Paused);
    Send(AppEvent::QuitRequested);
    EXPECT_EQ(Scene::Current().Name(), kFirstScene);
    EXPECT_THAT(VisibleTexts(), Contains(Translate("Page/Page_Loading_Fail")));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(StartsWith(line)));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.dat"));
  }
}

TEST_F(StartUp, ALostSaveIsToldBeforeTheFirstGameBegins) {
  WriteFileAtomically(folder.Path() / "save.dat", "junk");
  Launch();
  // Expected to run out of time: the start waits behind the alert and goes on only once the popup
  // is closed.
  EXPECT_FALSE(RunUntilScene(kInGameScene));
  EXPECT_THAT(VisibleTexts(), Contains(Translate(UserDataSystem::kLostSaveTerm)));
  PopupManager::Instance()->CloseAllPopup();
  EXPECT_TRUE(RunUntilScene(kInGameScene));
}

// A backup in place of a bad save, or a save that cannot be opened; a missing `save.dat` is a write cut short, and
// its backup the last save.
TEST_F(StartUp, ALoadThatTookAnotherFileIsToldOnce) {
  // Each entry puts something in the place of the removed `save.dat` and names the text to expect:
  // junk, a folder that cannot be opened as a file, or nothing.
  const std::vector<std::pair<std::function<void(const std::filesystem::path&)>, const char*>> starts{
      {[](const auto& file) { WriteFileAtomically(file, "junk"); }, UserDataSystem::kOlderSaveTerm},
      {[](const auto& file) { std::filesystem::create_directory(file); }, UserDataSystem::kUnopenableSaveTerm},
      {[](const auto&) {}, UserDataSystem::kMissingSaveTerm},
  };
  for (const auto& [spoil, term] : starts) {
    SCOPED_TRACE(term);
    LaunchIntoLobby();
    // Writes once more over an existing save, so that there is a `save.bak` for the next load to
    // fall back on.
    Store().Write();
    // Ends the app before its files are changed, so it cannot write over what the test puts there.
    app.reset();
    std::filesystem::remove(folder.Path() / "save.dat");
    spoil(folder.Path() / "save.dat");
    Launch();
    EXPECT_FALSE(RunUntilScene(kLobbyScene));
    EXPECT_THAT(VisibleTexts(), Contains(Translate(term)));
    PopupManager::Instance()->CloseAllPopup();
    EXPECT_TRUE(RunUntilScene(kLobbyScene));
    // Gives a second alert time to appear; the loss may be told only once.
    RunFor(1s);
    EXPECT_FALSE(PopupManager::Instance()->IsShowDialog("PopupAlert"));
    app.reset();
    // Clears away whatever the round left, file or folder, and the backup with it, so that the
    // next round begins without a save.
    std::filesystem::remove_all(folder.Path() / "save.dat");
    std::filesystem::remove(folder.Path() / "save.bak");
  }
}

TEST_F(StartUp, ASaveThatCannotBeWrittenDoesNotKeepANewPlayerOut) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return GameRoot::Instance()->IsInit(); }));
  // A folder in the backup's place makes saving fail. It is made only after the start has loaded
  // its data, so loading is not disturbed.
  std::filesystem::create_directory(folder.Path() / "save.bak");
  EXPECT_TRUE(RunUntilScene(kInGameScene));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("save.bak")));
}

bool ShowsReward() { return PopupManager::Instance()->IsShowDialog("PopupReward"); }

// The first lobby of the version that the update prompt named pays the reward it showed: once, whatever the moment of
// a kill, and not again for a cloud copy from before. A save that fails keeps nothing, so the next start pays.
TEST_F(StartUp, TheUpdateRewardIsPaidOnceByTheVersionThePromptNamed) {
  LaunchIntoLobby();
  // A copy: each start loads the tables anew.
  const RewardData reward = RewardData::RewardDataMap[Const::UPDATE_REWARD_IDX];
  const BigNumber before = GameRoot::UDS().GetItemCount(reward.type);
  const auto held = [] {
    return GameRoot::UDS().GetItemCount(RewardData::RewardDataMap[Const::UPDATE_REWARD_IDX].type);
  };
  // True when the lobby comes and the popup after it. Where false is expected, RunUntil has to
  // wait out its whole time.
  const auto startsWithReward = [this] {
    Launch();
    return RunUntilScene(kLobbyScene) && RunUntil(ShowsReward);
  };

  // A target above the running version means that the update has not been installed, so nothing
  // may be paid.
  Device::Current().GetPreferences().SetString("target_update_version", "99.0");
  EXPECT_FALSE(startsWithReward()) << "the update is still to come";
  EXPECT_EQ(held(), before);

  Device::Current().GetPreferences().SetString("target_update_version", "1.0.0");
  ASSERT_TRUE(startsWithReward());
  EXPECT_EQ(held(), before + reward.amount);
  // The payment was saved before the popup came up, so a kill there neither loses it nor brings it
  // a second time.
  EXPECT_FALSE(startsWithReward()) << "the kill at the reward's popup came after its save";
  EXPECT_EQ(held(), before + reward.amount);

  // Makes the record look like a copy from before the payment. The preference
  // `update_reward_version` is not part of the record and still stands in the way of a second
  // payment.
  Record().UpdateRewardVersion.clear();
  GameRoot::UDS().SaveWithoutFail();
  EXPECT_FALSE(startsWithReward()) << "a copy from before the update";
  EXPECT_EQ(held(), before + reward.amount);

  // With this preference deleted as well, the reward is due again. A target of two parts must
  // count as reached just like one of three.
  Device::Current().GetPreferences().SetString("target_update_version", "1.0");
  Device::Current().GetPreferences().DeleteKey("update_reward_version");
  Launch();
  ASSERT_TRUE(RunUntil([] { return GameRoot::Instance()->IsInit(); }));
  // Blocks saving after the data is loaded but before the lobby, so this payment is shown and yet
  // not kept.
  std::filesystem::remove(folder.Path() / "save.bak");
  std::filesystem::create_directory(folder.Path() / "save.bak");
  ASSERT_TRUE(RunUntilScene(kLobbyScene));
  EXPECT_TRUE(RunUntil(ShowsReward));
  EXPECT_FALSE(log.TakeErrors().empty());
  std::filesystem::remove(folder.Path() / "save.bak");
  ASSERT_TRUE(startsWithReward()) << "the failed save kept nothing";
  // Two payments, not three: the one whose save failed was lost with that start.
  EXPECT_EQ(held(), before + reward.amount * 2);
  EXPECT_FALSE(startsWithReward());
}

// Paid at the start, but shown in the lobby after the first game rather than over its run. A kill in that game keeps
// the payment, and one at the popup pays nothing twice.
TEST_F(StartUp, APlayerInTheFirstGameIsPaidTheUpdateRewardAtOnceAndShownItInTheLobby) {
  Launch();
  ASSERT_TRUE(RunUntil(IsInGameScene));
  const RewardData reward = RewardData::RewardDataMap[Const::UPDATE_REWARD_IDX];
  const BigNumber before = GameRoot::UDS().GetItemCount(reward.type);
  Device::Current().GetPreferences().SetString("target_update_version", "1.0.0");

  // The first start pays and the second must find that payment saved, so the count is the same
  // after both.
  for (int start = 0; start < 2; ++start) {
    Launch();
    ASSERT_TRUE(RunUntil(IsInGameScene));
    // Time enough for a popup to show itself over the run, if one were going to.
    RunFor(2s);
    EXPECT_FALSE(ShowsReward()) << "over the run";
    EXPECT_EQ(GameRoot::UDS().GetItemCount(reward.type), before + reward.amount);
  }
  Scene::Current().Load(kLobbyScene);
  ASSERT_TRUE(RunUntilScene(kLobbyScene));
  // The start that paid was killed before it reached a lobby. This one paid nothing, so it has
  // nothing to show.
  EXPECT_FALSE(RunUntil(ShowsReward)) << "paid and shown at a start that a kill ended";

  // Takes back both marks of the payment, in the record and in the preferences, so the next start
  // pays again. That start goes on to the lobby itself, and so the popup comes.
  Record().UpdateRewardVersion.clear();
  GameRoot::UDS().SaveWithoutFail();
  Device::Current().GetPreferences().DeleteKey("update_reward_version");
  Launch();
  ASSERT_TRUE(RunUntil(IsInGameScene));
  Scene::Current().Load(kLobbyScene);
  ASSERT_TRUE(RunUntilScene(kLobbyScene));
  EXPECT_TRUE(RunUntil(ShowsReward));
  // A kill while the popup is open: the count must stay at two payments.
  Launch();
  ASSERT_TRUE(RunUntil(IsInGameScene));
  EXPECT_EQ(GameRoot::UDS().GetItemCount(reward.type), before + reward.amount * 2);
}

// The update check that follows may name a newer version to come; the one reached is paid for all the same.
TEST_F(StartUp, TheUpdateRewardIsPaidBeforeTheNextUpdateIsNamed) {
  LaunchIntoLobby();
  const RewardData reward = RewardData::RewardDataMap[Const::UPDATE_REWARD_IDX];
  const BigNumber before = GameRoot::UDS().GetItemCount(reward.type);
  const TemporaryFolder backend;
  std::filesystem::create_directories(backend.Path() / "settings");
  WriteFileAtomically(backend.Path() / "settings/version.json",
                      R"({"update_info_aos": {"version": "99.0", "url": "https://example.org/scrapline",
                          "force_update_version": []}})");
  // The version reached, while the backend's file names 99.0 as the next one.
  Device::Current().GetPreferences().SetString("target_update_version", "1.0.0");

  Launch({"backend_dir=" + backend.Path().string()});
  Device::Current().GetCannedHttp().AnswerWithDate({2030, 1, 7, 12});
  // The manager may not exist yet early in the start, so it is tested for null before it is asked.
  ASSERT_TRUE(
      RunUntil([] { return PopupManager::Instance() && PopupManager::Instance()->IsShowDialog("PopupUpdate"); }));
  // The check has replaced the target by now. Had it done so before the payment, the version
  // reached would be forgotten and its reward never paid.
  EXPECT_EQ(Device::Current().GetPreferences().GetString("target_update_version"), "99.0");
  EXPECT_EQ(GameRoot::UDS().GetItemCount(reward.type), before + reward.amount);
}

TEST_F(StartUp, LittleMemoryHalvesTheResolutionButStillFillsTheWindow) {
  // The last size that still gets the full resolution. One megabyte less halves both sides, from
  // 750 x 1334 to 375 x 667.
  Launch({"memory_megabytes=2048"});
  RunFor(500ms);
  EXPECT_EQ(Screen::Get().Size(), (Vec2{750, 1334}));

  Launch({"memory_megabytes=2047"});
  RunFor(500ms);
  EXPECT_EQ(Screen::Get().Size(), (Vec2{375, 667}));
  DrawList list;
  DrawWorld(list);
  const Bitmap picture = WindowRenderer(Device::Current().GetWindow()).Capture(list);
  // The window keeps its full size, and this point near its far corner lies well outside 375 x
  // 667. Blue there shows that the smaller picture is stretched over the whole window.
  EXPECT_GT(picture.At(740, 1324).b, 0);
}

}  // namespace
}  // namespace scrapline
