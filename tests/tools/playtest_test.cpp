/*
 * Tests the playtest tool from its script words up to a whole simulated run. The script tests
 * split lines into words and hold conditions against a fixed JSON state. The autoplayer test
 * starts the application on a simulated device, waits for the lobby, cuts down the card table and
 * lets the autoplayer play the run that follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "base/log.h"
#include "core/player/user_data_json.h"
#include "core/rules/run_state.h"
#include "core/rules/skill_selector.h"
#include "data/tables.h"
#include "gameplay/run/game_manager.h"
#include "playtest/autoplayer.h"
#include "playtest/condition.h"
#include "playtest/driver.h"
#include "playtest/words.h"

namespace scrapline {
namespace {

TEST(PlaytestScript, SplitsAtBlanksOutsideQuotesAndBrackets) {
  // The # within quotes is text, while the one after the blanks starts a comment. A quoted word
  // keeps its quotes.
  EXPECT_EQ(SplitWords(R"(  until texts "Wave #2 of 5" 3  # why)"),
            (Words{"until", "texts", R"("Wave #2 of 5")", "3"}));
  // The blank after the comma is inside brackets, so the list stays one word. The carriage return
  // of a Windows line ending is dropped.
  EXPECT_EQ(SplitWords("expect popups [\"A\", \"B\"]\r"), (Words{"expect", "popups", R"(["A", "B"])"}));
  EXPECT_EQ(SplitWords("# only a comment"), Words{});
  EXPECT_THROW(SplitWords(R"(tap "open)"), UsageError);
}

// A condition that holds too easily would let every journey pass.
TEST(PlaytestScript, ConditionsHoldOnlyWhenTheyShould) {
  const auto state = nlohmann::json::parse(R"({"s": {"scene": "Lobby", "on": true, "none": null, "speed": 1.35000002,
      "texts": ["Wave 2/5", "12"], "empty": [], "coins": {"coefficient": 1.001, "magnitude": 1}, "big": 20000001}})");
  // In each pair the first condition must hold and the second must fail. A coefficient of 1.001
  // with magnitude 1 compares as 1001. Against a list, a plain value must equal a whole element,
  // and != holds only if no element is equal. A missing path reads as null. The number 20000001
  // would round to 20000000 in a 32-bit float, so that pair catches a loss of precision.
  const std::vector<std::pair<const char*, const char*>> holdsAndFails{
      {"s.scene Lobby", "s.scene Lob"},
      {"s.scene ~ Lob", "s.scene !~ Lob"},
      {"s.on true", "s.on 1"},
      {"s.none null", "s.none false"},
      {"s.missing.deeper null", "s.missing < 1"},
      {"s.speed 1.35", "s.speed 1.351"},
      {"s.big 20000001", "s.big 20000000"},
      {"s.coins 1001", "s.coins 1000"},
      {"s.coins >= 1001", "s.coins > 1001"},
      {"s.coins.magnitude < 2", "s.coins <= 1000"},
      {R"(s.texts "Wave 2/5")", "s.texts Wave"},
      {"s.texts != 13", "s.texts != 12"},
      {"s.texts.1 12", "s.texts.0 12"},
      {"s.texts.length 2", "s.texts []"},
      {"s.empty []", "s.empty null"},
  };
  const auto holds = [&](const char* text) {
    Words words = SplitWords(text);
    return Condition(words).HoldsIn(state.at("s"));
  };
  for (const auto& [holding, failing] : holdsAndFails) {
    EXPECT_TRUE(holds(holding)) << holding;
    EXPECT_FALSE(holds(failing)) << failing;
  }
}

// A level-up that deals fewer cards leaves the others blank: with one card dealt it is taken, and with none the run
// fails. The tables are changed behind the loader's back, which refuses a document that deals no first card.
TEST(Autoplayer, TakesTheCardThatIsDealtAndFailsWhenNoneIs) {
  for (const int dealt : {1, 0}) {
    const LogListener quiet([](LogLevel, std::string_view) {});
    Application application(DeviceOptions{.simulation = Simulation{}});
    // The save is stored before the driver runs, so that the start finds a player past the first
    // game and leads to the lobby.
    Device::Current().GetSaveFile().Put("UserData", {{"IsFirstGame", false}, {"TutorialIdx", 4}});
    Device::Current().GetSaveFile().Write();
    Driver driver(application);
    ASSERT_TRUE(driver.WaitUntil([] { return Scene::Current().Name() == "LobbyScene"; }, 30s));

    std::vector<SkillSelectData> cards = SkillSelectData::SkillSelectDataList;
    int enabled = 0;
    for (SkillSelectData& card : cards) {
      // `enabled` is read before this card is counted. With one card to deal, the first enabled
      // new-gear card stays and all later ones are switched off; with none to deal, every card is.
      card.enable = card.enable && IsNewGearCard(card) && enabled < dealt;
      enabled += card.enable ? 1 : 0;
    }
    // This has to happen before the tap that starts the run, so that the run deals from the
    // changed table.
    SkillSelectData::Publish(std::move(cards));
    driver.Tap("enterBtn");
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::Instance() != nullptr; }, 30s));
    if (dealt == 0) {
      EXPECT_THAT([&] { PlayRun(driver, PlayStyle::Keen, 300s); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("none shows a skill")));
    } else {
      EXPECT_NO_THROW(PlayRun(driver, PlayStyle::Keen, 30s));
      // The run must still exist after its 30 seconds, since the count of choices is read from its
      // live state.
      ASSERT_NE(GameManager::Instance(), nullptr);
      EXPECT_GT(RunState::Live().GetSkillSelectCount(), 0);
    }
  }
}

}  // namespace
}  // namespace scrapline
