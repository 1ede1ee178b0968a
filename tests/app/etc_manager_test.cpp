/*
 * Runs the whole application and checks the work around the game: periodic saves and those on
 * pausing or quitting, the alert after a failed save, the back key, the heart beat, notifications
 * and the clocks. RunFor moves time on and Send delivers app and input events; the tests then look
 * at the saved file, the schedule or the popups. In the save tests the record's chapter is a
 * marker: the number found in the file tells which save wrote last.
 */
#include "app/etc_manager.h"

#include <gmock/gmock.h>

#include "core/time_system.h"
#include "engine/ui/button.h"
#include "shell/popups/popup_manager.h"
#include "support/application_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Housekeeping : public ApplicationTest {
 protected:
  static int SavedChapter() {
    // A save may still be under way on a worker, so the file is read only when the workers are
    // idle. A save without a chapter reads as 0.
    Workers::Current().WaitUntilIdle();
    return nlohmann::json::parse(Store().ReadRaw()).at("UserData").value("Chapter", 0);
  }

  static const std::vector<LocalNotification>& Scheduled() { return Device::Current().GetNotifications().Scheduled(); }
  static bool IsAlertOpen() { return PopupManager::Instance()->IsShowDialog("PopupAlert"); }

  void PressBack() {
    Send(InputEvent{InputEvent::Kind::BackDown});
    Send(InputEvent{InputEvent::Kind::BackUp});
  }
};

// A phone may end an app in the background without notice, so going there saves. Returning does not, and neither
// moves the minute's round: the background is left half-way through it.
TEST_F(Housekeeping, SavesEveryMinuteOfRealTimeAndOnGoingToTheBackground) {
  LaunchIntoLobby();
  // Stops game time, so only a timer that runs on real time can bring the saves expected below.
  Time::SetScale(0);
  for (int minute = 1; minute <= 2; ++minute) {
    // Each round adds up to 60.5 s. In the first, pausing at 30 s saves 10; the record then
    // changes to 1, but at 57 s the file still has 10, and the save due at 60 s writes 1.
    RunFor(30s);
    Record().Chapter = 10 * minute;
    Send(AppEvent::Paused);
    EXPECT_EQ(SavedChapter(), 10 * minute);
    // Changed after the save on pausing, so a save on resuming would show up as the wrong number
    // in the file.
    Record().Chapter = minute;
    Send(AppEvent::Resumed);
    RunFor(27s);
    EXPECT_EQ(SavedChapter(), 10 * minute);
    RunFor(3.5s);
    EXPECT_EQ(SavedChapter(), minute);
  }
}

// As while a cloud copy is being restored: a refused save counts as the minute's, and the next comes a minute later.
TEST_F(Housekeeping, AMinutesSaveThatIsRefusedWaitsForTheNextMinute) {
  LaunchIntoLobby();
  GameRoot::UDS().AutoSaveEnable(false);
  Record().Chapter = 1;
  // The save due at 60 s falls into this stretch and is refused. At 62 s nothing has made up for
  // it, and the next one, due at 120 s, has come by 122 s.
  RunFor(61s);
  GameRoot::UDS().AutoSaveEnable(true);
  RunFor(1s);
  EXPECT_EQ(SavedChapter(), 0);
  RunFor(60s);
  EXPECT_EQ(SavedChapter(), 1);
}

TEST_F(Housekeeping, QuittingSavesEvenInAFrameThatHasHadItsSave) {
  LaunchIntoLobby();
  Record().Chapter = 1;
  // Uses up this frame's save on chapter 1, so the quit must get chapter 2 written in spite of it.
  EtcManager::Instance()->SaveGameDataAsync();
  Record().Chapter = 2;
  Send(AppEvent::QuitRequested);
  EXPECT_EQ(SavedChapter(), 2);
}

TEST_F(Housekeeping, AFailedPeriodicSaveIsTriedAgainAtOnceAndThenInAMinute) {
  LaunchIntoLobby();
  RunFor(1s);  // loading the ads writes an event
  // Without the folder both attempts fail, the asynchronous save and the synchronous one that
  // follows it at once.
  std::filesystem::remove_all(folder.Path());
  RunFor(64s);
  // The leading space in the second text matters: without it, the text would also match the
  // message about the asynchronous save.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(" 비동기 저장"), HasSubstr(" 동기 저장")));
  std::filesystem::create_directory(folder.Path());
  Record().Chapter = 1;
  RunFor(60s);
  EXPECT_EQ(SavedChapter(), 1);
}

// Whoever saves: here the record's own saves, which throw to their callers.
TEST_F(Housekeeping, AFailedSaveIsToldOnceUntilASaveSucceedsAgain) {
  LaunchIntoLobby();
  RunFor(1s);
  const std::filesystem::path away = folder.Path().string() + ".away";
  for (int round = 1; round <= 2; ++round) {
    // With a plain file where the folder was, no save can be written, while the real folder waits
    // under another name for the end of the round.
    std::filesystem::rename(folder.Path(), away);
    WriteFileAtomically(folder.Path(), "a file where the folder was");
    for (int failure = 0; failure < 2; ++failure) {
      EXPECT_ANY_THROW(GameRoot::UDS().Save(true));
      RunFor(100ms);
      // Only the first failure in a row opens the alert. The successful save at the end of the
      // round makes the next failure count as a first one again.
      EXPECT_EQ(IsAlertOpen(), failure == 0);
      PopupManager::Instance()->CloseAllPopup();
      RunFor(1s);
    }
    // The plain file has to go first, since a folder cannot be renamed onto it.
    std::filesystem::remove(folder.Path());
    std::filesystem::rename(away, folder.Path());
    Record().Chapter = round;
    EXPECT_TRUE(GameRoot::UDS().Save(true));
    EXPECT_EQ(SavedChapter(), round);
    RunFor(100ms);
    EXPECT_FALSE(IsAlertOpen());
  }
}

TEST_F(Housekeeping, TheBackKeyAsksToLeaveTheLobbyAndIgnoresAHastySecondPress) {
  LaunchIntoLobby();
  PressBack();
  RunFor(600ms);
  // 600 ms after the first press this one is ignored and the alert stays open; the third press,
  // 1.2 s after the first, closes it.
  PressBack();
  RunFor(600ms);
  ASSERT_TRUE(IsAlertOpen());
  PressBack();
  RunFor(1s);
  ASSERT_FALSE(IsAlertOpen());

  PressBack();
  RunFor(1s);
  GameObject::FindWithTag("P_PositiveBtn")->RequireComponent<Button>().onClick.Emit();
  // Agreeing to leave sends the app to the background and does not end it.
  EXPECT_TRUE(RunUntil([&] { return app->IsPaused(); }));
  EXPECT_FALSE(app->HasQuit());
}

TEST_F(Housekeeping, TheHeartBeatNeedsTenSecondsOfPlaySinceTheLastReturn) {
  LaunchIntoLobby();
  std::vector<std::string> beats;
  GameRoot::VAP().eventRaised.Connect({}, [&](const std::string& name, const VhParameters& parameters) {
    if (name != "heart_beat") return;
    beats.push_back(parameters[0].ConvertToKeyValuePair().second + " s, number " +
                    parameters[1].ConvertToKeyValuePair().second);
  });
  // Only the stays of 10.1 s and 12.9 s reach ten seconds, and they are reported as 10 and 12. The
  // two of 9.9 s are not added to others, and the 20 s in the background count for nothing.
  for (const Seconds played : {0.0s, 9.9s, 10.1s, 9.9s, 12.9s}) {
    RunFor(played);
    Send(AppEvent::Paused);
    RunFor(20s);
    Send(AppEvent::Resumed);
  }
  EXPECT_THAT(beats, ElementsAre("10 s, number 0", "12 s, number 1"));
}

TEST_F(Housekeeping, PausingSchedulesAWeekOfMorningsAndReturningCancelsThem) {
  // A minute before nine, so that the first of the seven mornings is still today's.
  LaunchIntoLobby({2030, 1, 7, 8, 59});
  // Each digit is one day's picture: "1333333" means push_1.jpg on the first morning and
  // push_3.jpg on the six after it.
  for (const auto& [taken, pictures] : std::map<int, std::string>{{0, "3333333"}, {1, "1333333"}, {2, "3233333"}}) {
    Record().WelcomePackRewardIdx = taken;
    Send(AppEvent::Paused);
    ASSERT_EQ(Scheduled().size(), 7);
    for (int day = 0; day < 7; ++day) {
      EXPECT_EQ(Scheduled()[day].picture, folder.Path() / fmt::format("push_{}.jpg", pictures[day]));
      const DateTime due = TimeSystem::GetCurTime() + Scheduled()[day].delay;
      EXPECT_LT(std::chrono::abs(due - DateTime(2030, 1, 7 + day, 9)), 1s);
    }
    Send(AppEvent::Resumed);
    EXPECT_TRUE(Scheduled().empty());
  }
}

TEST_F(Housekeeping, TimeInTheBackgroundMovesTheDateButNotTheGame) {
  LaunchIntoLobby();
  const double gameTime = Time::Now();
  Send(AppEvent::Paused);
  // One frame of 48 hours stands for two days in the background: the date goes from the 7th to the
  // 9th, while game time stays put.
  app->Frame(48h);
  Send(AppEvent::Resumed);
  EXPECT_EQ(TimeSystem::GetCurTime().Day(), 9);
  EXPECT_EQ(Time::Now(), gameTime);
}

}  // namespace
}  // namespace scrapline
