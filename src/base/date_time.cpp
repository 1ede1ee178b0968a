/*
 * Holds a date as 100 ns steps since the first day of year 1 and works out calendar fields from
 * that count when asked. The constructor refuses impossible dates, while FromTicks, which the
 * arithmetic goes through, clamps to the valid range instead.
 */
#include "base/date_time.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace scrapline {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One step short of year 10000.
constexpr TimeSpan kWholeRange = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay - TimeSpan(1);

chrono::sys_days DayOf(TimeSpan sinceMin) { return kFirstDay + chrono::floor<chrono::days>(sinceMin); }
chrono::year_month_day CalendarDay(TimeSpan sinceMin) { return DayOf(sinceMin); }

// How far the device's clocks are ahead of universal time at that instant.
chrono::seconds ZoneOffset(DateTime utc) {
  const std::time_t instant = chrono::floor<chrono::seconds>(utc - DateTime::UnixEpoch()).count();
  std::tm local{};
  // localtime_r need not read the zone settings again by itself, so a changed time zone is picked
  // up here.
  tzset();
  localtime_r(&instant, &local);
  return chrono::seconds(local.tm_gmtoff);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // ok() turns down days such as 30 February, which the plain ranges let through.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw std::out_of_range("no such date or time");
  }
  sinceMin_ =
      chrono::sys_days(date) - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

DateTime DateTime::Max() { return FromTicks(kWholeRange.count()); }

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime date;
  date.sinceMin_ = std::clamp(TimeSpan(ticks), TimeSpan(0), kWholeRange);
  return date;
}

DateTime DateTime::Utc(chrono::system_clock::time_point instant) { return UnixEpoch() + instant.time_since_epoch(); }

int DateTime::Year() const { return static_cast<int>(CalendarDay(sinceMin_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(sinceMin_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(sinceMin_).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay() / 1h); }
// Works from left to right: 13:05:09 % 1h leaves 5:09, and / 1min gives 5.
int DateTime::Minute() const { return static_cast<int>(TimeOfDay() % 1h / 1min); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay() % 1min / 1s); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(sinceMin_)).c_encoding()); }

DateTime DateTime::ToLocal() const { return *this + ZoneOffset(*this); }

DateTime DateTime::ToUtc() const {
  // The offset depends on the instant that is being looked for, so a first guess finds the side of a clock change.
  const DateTime guess = *this - ZoneOffset(*this);
  // Say clocks go from +2 h to +1 h at 01:00 universal time. Local 01:30 that day first takes +1 h
  // and gives 00:30; the offset there is +2 h, so the answer is 23:30 the day before.
  return *this - ZoneOffset(guess);
}

}  // namespace scrapline
