#pragma once

#include <functional>
#include <string_view>

#include "base/date_time.h"
#include "engine/tasks/task.h"

namespace scrapline {

// The game's clock, in local time: every date that is stored or compared comes from here. It runs from the network's
// time, so that setting the device's clock gains nothing; until that is known, and without it, from the device's.
// Its state belongs to the World.
class TimeSystem {
 public:
  // Asks the server of the setting `time_server`, and returns at once. A failure means device-time mode.
  static Task<> GetGoogleTime();
  // The network's time has been read.
  static bool IsInit();
  // Device-time mode: asking the network has failed.
  static bool IsLocalTime();

  static DateTime GetCurTime();
  // What the clock would have read when the app started; local time, despite the name.
  static DateTime TimeUTC();
  static void AddDay(int day);
  static void AddHour(int hour);

  // DateTime::Min() for a text that does not parse.
  static DateTime GetConvertUSTimeFromString(std::string_view strTime);
  // Reports `countTime` at once and one less after each second of game time. The task ends at the first value that is
  // not above 0, which is not reported.
  static Task<> CreateCountDownObservable(Tether owner, float countTime, std::function<void(float)> onNext);
};

}  // namespace scrapline
