// DateTime to and from text.
#include <fmt/core.h>

#include <array>
#include <span>
#include <stdexcept>

#include "base/date_time.h"
#include "base/text.h"

namespace scrapline {
namespace {

// No two days, and no two months, share their first three letters, so the short form is enough to
// tell them apart.
constexpr std::size_t kShortName = 3;
// One digit for each decimal place down to a TimeSpan step of 100 ns.
constexpr std::size_t kFractionDigits = 7;
// Sunday comes first to match DayOfWeek(), which indexes this table in ToHttp.
constexpr std::array<std::string_view, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

// Reads a text from left to right, whatever its letter case. What does not fit throws std::out_of_range, as a date
// that does not exist does.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(ToLower(text)) {}

  bool AtEnd() const { return text_.empty(); }

  // Takes the text away only on a match, so callers can try one form after another. An empty text
  // matches at any point, which is how Number does without a separator.
  bool Accept(std::string_view expected) {
    if (!text_.starts_with(ToLower(expected))) return false;
    text_.erase(0, expected.size());
    return true;
  }

  void Expect(std::string_view expected) {
    if (!Accept(expected)) Fail();
  }

  std::string Digits(std::size_t least, std::size_t most) {
    // Takes the whole run of digits, so a five-digit year fails instead of leaving a digit behind.
    std::string digits = text_.substr(0, text_.find_first_not_of("0123456789"));
    if (digits.size() < least || digits.size() > most) Fail();
    text_.erase(0, digits.size());
    return digits;
  }

  // A number, and the separator that must follow it.
  int Number(std::size_t leastDigits, std::size_t mostDigits, std::string_view then = "") {
    // Callers allow four digits at most, so the number fits an int.
    const int number = std::stoi(Digits(leastDigits, mostDigits));
    Expect(then);
    return number;
  }

  // The position, from 1, of the name that stands here in full or shortened; 0 when none does.
  int Name(std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The full name goes first; the short one would leave "uary" of "January" unread.
      if (Accept(names[i]) || Accept(names[i].substr(0, kShortName))) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  [[noreturn]] static void Fail() { throw std::out_of_range("not a date"); }

 private:
  std::string text_;
};

// Runs one reader over the whole text. Leftover characters make the result empty, and the one
// catch covers both a misfit in the Scanner and a date that the DateTime constructor refuses.
std::optional<DateTime> Parse(std::string_view text, DateTime (*read)(Scanner&)) {
  try {
    Scanner scanner(text);
    const DateTime date = read(scanner);
    return scanner.AtEnd() ? std::optional(date) : std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// Goes through the DateTime constructor for its range checks, so 24:00:00 is refused.
TimeSpan ClockTime(int hour, int minute, int second) { return DateTime(1, 1, 1, hour, minute, second).TimeOfDay(); }

TimeSpan ReadFullTime(Scanner& in) {
  const int hour = in.Number(2, 2, ":");
  const int minute = in.Number(2, 2, ":");
  return ClockTime(hour, minute, in.Number(2, 2));
}

DateTime ReadIso(Scanner& in) {
  const int year = in.Number(4, 4, "-");
  const int month = in.Number(2, 2, "-");
  // One read at most stands inside a call like this, since C++ leaves the order of a call's
  // arguments open.
  const DateTime day(year, month, in.Number(2, 2));
  if (!in.Accept("T")) return day;

  const TimeSpan time = ReadFullTime(in);
  std::string fraction = in.Accept(".") ? in.Digits(1, std::string::npos) : "";
  // Pads or cuts to seven digits: "5" becomes 5000000 steps, half a second, and digits beyond the
  // seventh are dropped.
  fraction.resize(kFractionDigits, '0');
  return day + time + TimeSpan(std::stoi(fraction));
}

DateTime ReadHttp(Scanner& in) {
  // An unknown name gives -1, which no date's DayOfWeek() equals; an unknown month gives 0, which
  // the constructor refuses.
  const int weekday = in.Name(kDays) - 1;
  in.Expect(", ");
  const int day = in.Number(2, 2, " ");
  const int month = in.Name(kMonths);
  in.Expect(" ");
  const DateTime date(in.Number(4, 4, " "), month, day);
  const TimeSpan time = ReadFullTime(in);
  in.Expect(" GMT");
  // The weekday must fit the date, unlike in ReadUsDay, which skips it unchecked.
  if (date.DayOfWeek() != weekday) Scanner::Fail();
  return date + time;
}

DateTime ReadUsDay(Scanner& in) {
  if (in.Name(kDays) != 0) in.Expect(", ");
  if (const int month = in.Name(kMonths)) {
    in.Expect(" ");
    const int day = in.Number(1, 2);
    // The comma is optional, so "Jan 7 2030" is read too.
    in.Accept(",");
    in.Expect(" ");
    return {in.Number(4, 4), month, day};
  }
  // May be a year or a month; the separator decides. "2030-1-7" starts with the year, "1/7/2030"
  // with the month.
  const int first = in.Number(1, 4);
  if (in.Accept("-")) {
    const int month = in.Number(1, 2, "-");
    return {first, month, in.Number(1, 2)};
  }
  in.Expect("/");
  const int day = in.Number(1, 2, "/");
  return {in.Number(4, 4), first, day};
}

DateTime ReadUs(Scanner& in) {
  const DateTime day = ReadUsDay(in);
  if (!in.Accept(" ")) return day;

  int hour = in.Number(1, 2, ":");
  const int minute = in.Number(2, 2);
  const int second = in.Accept(":") ? in.Number(2, 2) : 0;
  in.Accept(" ");
  if (const bool afternoon = in.Accept("PM"); afternoon || in.Accept("AM")) {
    if (hour > 12) Scanner::Fail();
    // 12 AM becomes 0 and 12 PM stays 12, while 1 PM becomes 13.
    hour = hour % 12 + (afternoon ? 12 : 0);
  }
  return day + ClockTime(hour, minute, second);
}

std::string WriteTime(DateTime date) {
  return fmt::format("{:02}:{:02}:{:02}", date.Hour(), date.Minute(), date.Second());
}

}  // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text) { return Parse(text, ReadIso); }
std::optional<DateTime> DateTime::ParseHttp(std::string_view text) { return Parse(text, ReadHttp); }

std::optional<DateTime> DateTime::ParseUs(std::string_view text) {
  // ReadIso takes "2030-01-07T12:00:00". With a space in place of the "T" it fails on the leftover
  // text, and ReadUs reads the date and time instead.
  const std::optional<DateTime> iso = ParseIso(Trim(text));
  return iso ? iso : Parse(Trim(text), ReadUs);
}

std::string DateTime::ToIso() const {
  const std::string text = fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), WriteTime(*this));
  const TimeSpan fraction = sinceMin_ % 1s;
  // Half a second is written as ".5000000", which ParseIso reads back to the same step.
  return fraction == 0s ? text : fmt::format("{}.{:07}", text, fraction.count());
}

std::string DateTime::ToHttp() const {
  // The precision of 3 cuts the names to "Mon" and "Jan"; a fraction of a second is not written.
  return fmt::format("{:.3}, {:02} {:.3} {:04} {} GMT", kDays[static_cast<std::size_t>(DayOfWeek())], Day(),
                     kMonths[static_cast<std::size_t>(Month() - 1)], Year(), WriteTime(*this));
}

std::string DateTime::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), WriteTime(*this));
}

}  // namespace scrapline
