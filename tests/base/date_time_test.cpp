/*
 * Checks a date counted in ticks of 100 nanoseconds from the start of year 1: its limits, its ISO,
 * HTTP and US text forms, and its turn between UTC and local time.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace scrapline {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndStopsAtItsEnds) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Min().AddDays(-1).ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::Max().AddDays(1).ToIso(), "9999-12-31T23:59:59.9999999");
  // 2028 is a leap year, so the step lands on 29 February; the half second left over is not shown.
  EXPECT_EQ((DateTime(2028, 2, 28, 23, 59, 59) + 1.5s).ToString(), "02/29/2028 00:00:00");
}

TEST(DateTime, ReadsItsTextForms) {
  const DateTime date(1994, 11, 6, 20, 49, 37);
  EXPECT_EQ(DateTime::ParseIso("1994-11-06T20:49:37.25"), date + 250ms);
  EXPECT_EQ(DateTime::ParseIso(DateTime::Max().ToIso()), DateTime::Max());
  EXPECT_EQ(DateTime::ParseHttp("Sun, 06 Nov 1994 20:49:37 GMT"), date);
  EXPECT_EQ(date.ToHttp(), "Sun, 06 Nov 1994 20:49:37 GMT");
  for (const char* text : {"11/6/1994 8:49:37 PM", " Sunday, November 6, 1994 20:49:37", "1994-11-06 20:49:37"}) {
    EXPECT_EQ(DateTime::ParseUs(text), date) << text;
  }
  // Each text must fail in all three parsers. The first HTTP one names Monday for a date that was
  // a Sunday.
  for (const char* text : {"", "1994-02-30", "1994-11-06T24:00:00", "1994-11-06x", "Mon, 06 Nov 1994 20:49:37 GMT",
                           "Sun, 06 Nov 1994 20:49:37", "13/1/1994", "1/1/1994 13:00 PM"}) {
    EXPECT_FALSE(DateTime::ParseIso(text) || DateTime::ParseHttp(text) || DateTime::ParseUs(text)) << text;
  }
}

TEST(DateTime, FollowsDaylightSaving) {
  const ScopedTimeZone zone(ScopedTimeZone::kCentralEurope);
  // Clocks jump from 02:00 to 03:00 at 01:00 UTC that day, so two UTC times one hour apart lie two
  // hours apart on the local clock.
  const std::pair<DateTime, DateTime> cases[] = {{{2030, 3, 31, 0, 30}, {2030, 3, 31, 1, 30}},
                                                 {{2030, 3, 31, 1, 30}, {2030, 3, 31, 3, 30}}};
  for (const auto& [utc, local] : cases) {
    EXPECT_EQ(utc.ToLocal(), local);
    EXPECT_EQ(local.ToUtc(), utc);
  }
}

}  // namespace
}  // namespace scrapline
