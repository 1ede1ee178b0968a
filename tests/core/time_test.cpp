/*
 * Checks the game's clock: where it takes its time from, when daily, weekly and monthly resets
 * fall, and how a countdown ticks. GameClock answers the time request with canned responses and
 * steps the frames until the answer or the timeout has come. A good answer sets IsInit, a failure
 * sets IsLocalTime, and until then neither holds and the device's time is used. NetworkTime
 * repeats the request over a real socket.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/const.h"
#include "platform/device/system_info.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/time_zone.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

class GameClock : public TablesTest {
 protected:
  // The result is negative when the game's clock is still before the date.
  static double SecondsPast(DateTime date) { return Seconds(TimeSystem::GetCurTime() - date).count(); }
};

TEST_F(GameClock, ReadsTheDeviceUntilASlowAnswerSetsIt) {
  const DateTime deviceStart = TimeSystem::GetCurTime();
  const ScopedTimeZone zone(ScopedTimeZone::kCentralEurope);
  device->GetCannedHttp().Answer({.status = 200, .headers = {{"date", "Mon, 01 Jul 2030 08:00:00 GMT"}}}, 3s);
  TimeSystem::GetGoogleTime();
  StepFor(2s);
  EXPECT_FALSE(TimeSystem::IsInit() || TimeSystem::IsLocalTime());
  EXPECT_NEAR(SecondsPast(deviceStart), 2, 0.05);

  // The answer and the clock must go on while the game is paused. Five seconds have passed and the
  // answer took three, so the clock stands 2 s after 08:00 GMT, which is 10:00 in Central European
  // summer.
  Time::SetScale(0);
  StepFor(3s);
  EXPECT_TRUE(TimeSystem::IsInit() && Const::CheckInternetConnection());
  EXPECT_NEAR(SecondsPast({2030, 7, 1, 10}), 2, 0.05);
  // One day back it is 30 June, 10:00, already past nine, so the next reset is on 1 July.
  TimeSystem::AddDay(-1);
  EXPECT_EQ(Const::GetNextResetTime(), DateTime(2030, 7, 1, 9));
}

TEST_F(GameClock, AnAnswerThatWaitedInTheBackgroundDoesNotSetItBack) {
  const DateTime answer(2031, 5, 5, 8);
  device->GetCannedHttp().AnswerWithDate(answer, 1s);
  TimeSystem::GetGoogleTime();
  // The answer arrives after a second but is handled two hours later; that wait must be added to
  // its date.
  SkipTime(2h);
  StepFrames();
  EXPECT_NEAR(SecondsPast(answer + 2h), 0, 5);
}

TEST_F(GameClock, AnyFailureMeansDeviceTime) {
  // No date, an unreadable date, an error status despite a good date, and an answer after the
  // timeout. The first test's answer after 3 s is still in time, the one after 6 s is not.
  const std::pair<HttpResponse, Seconds> answers[] = {
      {{.status = 200}, 0s},
      {{.status = 200, .headers = {{"date", "yesterday"}}}, 0s},
      {{.status = 503, .headers = {{"date", "Mon, 01 Jul 2030 08:00:00 GMT"}}}, 0s},
      {{.status = 200, .headers = {{"date", "Mon, 01 Jul 2030 08:00:00 GMT"}}}, 6s},
  };
  for (const auto& [response, latency] : answers) {
    // Without a restart the outcome of the last case would still stand.
    RestartDevice();
    device->GetCannedHttp().Answer(response, latency);
    TimeSystem::GetGoogleTime();
    StepFor(7s);
    EXPECT_TRUE(TimeSystem::IsLocalTime() && !TimeSystem::IsInit());
    EXPECT_NEAR(SecondsPast(device->GetClock().LocalNow()), 0, 0.001);
  }
}

TEST_F(GameClock, TakesOnlyAnAnswerThatCouldBeToday) {
  // The release date itself is accepted, the date thirty years later is not; neighbours one second
  // away pin both ends.
  const DateTime decadesOn = ReleaseDate() + std::chrono::years(30);
  const std::pair<DateTime, bool> answers[] = {
      {ReleaseDate(), true}, {ReleaseDate() - 1s, false}, {decadesOn - 1s, true},
      {decadesOn, false},    {DateTime::Min(), false},    {DateTime(9999, 12, 31, 23, 59, 59), false},
  };
  for (const auto& [universal, isBelieved] : answers) {
    RestartDevice();
    device->GetCannedHttp().Answer({.status = 200, .headers = {{"date", universal.ToHttp()}}});
    TimeSystem::GetGoogleTime();
    StepFrames();
    EXPECT_EQ(TimeSystem::IsInit(), isBelieved) << universal.ToIso();
    EXPECT_EQ(TimeSystem::IsLocalTime(), !isBelieved) << universal.ToIso();
  }
}

TEST(NetworkTime, ComesFromARealServersDateHeader) {
  // Must be set before the Device is made, so that SDL can start without a screen.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::pair<std::string, bool> cases[] = {
      {"HTTP/1.0 200 OK\r\nDate: Mon, 07 Jan 2030 08:49:37 GMT\r\n\r\n", true},
      {"HTTP/1.0 200 OK\r\nDate: Mon, 07 Jan 2030 08:49:37 GMT\r\nDate: Mon, 07 Jan 2030 08:49:37 GMT\r\n\r\n", false},
      {"HTTP/1.0 200 OK\r\nDate: Sunday\r\n\r\n", false},
      {"HTTP/1.0 200 OK\r\n\r\n", false},
      {"not HTTP", false},
      {"", false}};  // silence, until the request times out
  const TemporaryFolder folder;
  Device device({.dataFolder = folder.Path()});
  for (const auto& [answer, isGood] : cases) {
    // Declared before the World, the server outlives it and still listens while the request is
    // open.
    const LoopbackServer server(answer);
    device.GetSettings().Override("time_server=" + server.Url());
    World world;
    // The answer comes in real time, so the frames are stepped with short sleeps until the task
    // ends by itself. A repeated Date header counts as a failure even when both agree.
    for (const Task<> asking = TimeSystem::GetGoogleTime(); asking.IsRunning(); std::this_thread::sleep_for(1ms)) {
      world.Step();
    }
    EXPECT_EQ(TimeSystem::IsLocalTime(), !isGood) << answer;
    EXPECT_EQ(TimeSystem::GetCurTime().Year() == 2030, isGood) << answer;
  }
}

TEST_F(GameClock, ResetsComeAtNineAlsoAcrossAClockChange) {
  using enum E_ResetType;
  const ScopedTimeZone zone(ScopedTimeZone::kCentralEurope);
  // Nine o'clock itself belongs to the next period. On 31 March and 27 October 2030 the clocks
  // change, and the reset must still fall at nine local time, not an hour off.
  const std::tuple<E_ResetType, DateTime, const char*> cases[] = {
      {Daily, {2030, 1, 7, 8, 59, 59}, "2030-01-07"}, {Daily, {2030, 1, 7, 9}, "2030-01-08"},
      {Daily, {2030, 3, 30, 10}, "2030-03-31"},       {Weekly, {2030, 1, 7, 8}, "2030-01-07"},
      {Weekly, {2030, 1, 7, 9}, "2030-01-14"},        {Weekly, {2030, 10, 27, 23}, "2030-10-28"},
      {Weekly, {2030, 1, 8, 8}, "2030-01-14"},        {Monthly, {2030, 1, 31, 10}, "2030-02-01"},
      {Monthly, {2030, 2, 1, 8}, "2030-03-01"},       {Monthly, {2030, 12, 5}, "2031-01-01"},
  };
  for (const auto& [type, date, day] : cases) {
    EXPECT_EQ(Const::GetNextResetTime(type, date).ToIso(), day + std::string("T09:00:00")) << date.ToIso();
  }
  EXPECT_FALSE(Const::IsAlreadyDo(Never, TimeSystem::GetCurTime()));
}

TEST_F(GameClock, CountsDownOnceASecond) {
  std::vector<float> heard;
  // Calls come at 0, 1 and 2 s with 2.5, 1.5 and 0.5 left. At 3 s nothing is left, so the task
  // ends without another call.
  const Task<> countdown = TimeSystem::CreateCountDownObservable({}, 2.5F, [&](float left) { heard.push_back(left); });
  StepFor(2.9s);
  EXPECT_TRUE(countdown.IsRunning());
  StepFor(0.2s);
  EXPECT_FALSE(countdown.IsRunning());
  EXPECT_THAT(heard, ElementsAre(2.5, 1.5, 0.5));
}

}  // namespace
}  // namespace scrapline
