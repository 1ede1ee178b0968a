#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/seconds.h"

namespace scrapline {

// Steps of 100 ns. Converts to Seconds by itself.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A reading of a calendar and a wall clock, from year 1 to 9999. It carries no time zone: the game's dates are local,
// and a day after 09:00 is 09:00 even when the clocks change in between. Arithmetic stops at Min() and Max().
class DateTime {
 public:
  // Min(), which stands for "never".
  constexpr DateTime() = default;
  // Throws std::out_of_range for a day or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  // Steps of 100 ns since Min().
  static DateTime FromTicks(std::int64_t ticks);
  // What the clocks read at that instant, in universal time and in the device's time zone.
  static DateTime Utc(std::chrono::system_clock::time_point instant);
  static DateTime Local(std::chrono::system_clock::time_point instant) { return Utc(instant).ToLocal(); }

  // "2030-01-07T12:00:00", with or without a fraction, or the day alone.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // "Sun, 06 Nov 1994 08:49:37 GMT"; the result is universal time.
  static std::optional<DateTime> ParseHttp(std::string_view text);
  // "1/7/2030", "Jan 7, 2030", "Monday, January 7, 2030" or "2030-01-07", then perhaps "13:05" or "1:05:09 PM".
  static std::optional<DateTime> ParseUs(std::string_view text);

  std::int64_t Ticks() const { return sinceMin_.count(); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Sunday is 0.
  int DayOfWeek() const;
  // This day at 00:00.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return sinceMin_ % std::chrono::days(1); }

  DateTime AddDays(int days) const { return *this + std::chrono::days(days); }

  // Reads this as universal time and gives the device's local time, and the other way round.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  // "2030-01-07T12:00:00", with seven decimals when there is a fraction.
  std::string ToIso() const;
  // "Mon, 07 Jan 2030 12:00:00 GMT", reading this as universal time.
  std::string ToHttp() const;
  // "01/07/2030 12:00:00".
  std::string ToString() const;

  friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
  friend TimeSpan operator-(DateTime later, DateTime earlier) { return later.sinceMin_ - earlier.sinceMin_; }

  template <class Rep, class Period>
  friend DateTime operator+(DateTime date, std::chrono::duration<Rep, Period> span) {
    return FromTicks(date.Ticks() + std::chrono::round<TimeSpan>(span).count());
  }
  template <class Rep, class Period>
  friend DateTime operator-(DateTime date, std::chrono::duration<Rep, Period> span) {
    return date + -span;
  }

 private:
  TimeSpan sinceMin_{};
};

}  // namespace scrapline
