// Const: settings and reset times.
#include "core/const.h"

#include "core/time_system.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

constexpr std::chrono::hours kResetTime{9};
constexpr int kMonday = 1;

std::string Setting(std::string_view key) { return Device::Current().GetSettings().Text(key); }

// Empty for a type without a period, so that each caller picks its own fallback: GetNextResetTime
// answers with now, IsAlreadyDo with false.
std::optional<DateTime> ResetAfter(E_ResetType resetType, DateTime date) {
  switch (resetType) {
    case E_ResetType::Daily:
      return Const::GetNextResetTime(date);
    case E_ResetType::Weekly:
      return Const::GetNextMonday(date);
    case E_ResetType::Monthly:
      return Const::GetNextMonth(date);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string Const::MAX_SDK_KEY() { return Setting("max_sdk_key"); }
std::string Const::APPSFLYER_DEV_KEY() { return Setting("appsflyer_dev_key"); }
std::string Const::APPSFLYER_APPLE_APP_ID() { return Setting("appsflyer_apple_app_id"); }

// A reachable network is not enough: while the time system runs on local time, the answer is
// false.
bool Const::CheckInternetConnection() { return !TimeSystem::IsLocalTime() && Device::Current().IsNetworkReachable(); }

DateTime Const::GetNextResetTime() { return GetNextResetTime(TimeSystem::GetCurTime()); }

DateTime Const::GetNextResetTime(DateTime date) {
  // At 08:59 this is 09:00 of the same day. At 09:00 sharp the comparison fails and it is 09:00
  // tomorrow, so the result is later than `date` in either case.
  return date.Date().AddDays(date.TimeOfDay() < kResetTime ? 0 : 1) + kResetTime;
}

DateTime Const::GetNextMonday(DateTime date) {
  const DateTime daily = GetNextResetTime(date);
  // Counting from the daily reset, not from `date`, settles Mondays. Monday 08:00 has its daily
  // reset on that Monday, and 0 days are added. Monday 10:00 has it on Tuesday, day 2, and (7 + 1
  // - 2) % 7 adds 6.
  return daily.AddDays((7 + kMonday - daily.DayOfWeek()) % 7);
}

DateTime Const::GetNextMonth(DateTime date) {
  constexpr int kLongestMonth = 31;
  // Counted from the first of the month, 31 days reach the next month and never the one after:
  // January 1 gives February 1, and February 1 gives March 3 or 4.
  const DateTime inNextMonth = DateTime(date.Year(), date.Month(), 1).AddDays(kLongestMonth);
  return DateTime(inNextMonth.Year(), inNextMonth.Month(), 1) + kResetTime;
}

DateTime Const::GetNextResetTime(E_ResetType resetType) {
  return GetNextResetTime(resetType, TimeSystem::GetCurTime());
}

DateTime Const::GetNextResetTime(E_ResetType resetType, DateTime date) {
  return ResetAfter(resetType, date).value_or(TimeSystem::GetCurTime());
}

bool Const::IsFarAhead(DateTime time) { return time > TimeSystem::GetCurTime() + std::chrono::days(1); }

bool Const::IsAlreadyDo(E_ResetType resetType, DateTime time) {
  const std::optional<DateTime> reset = ResetAfter(resetType, time);
  // Something done at 08:00 has its daily reset at 09:00 of that day, so by 09:01 it can be done
  // again.
  return time != DateTime::Min() && !IsFarAhead(time) && reset && TimeSystem::GetCurTime() <= *reset;
}

}  // namespace scrapline
