/*
 * Offers stateless helpers, so calls need no set order and share nothing but constants. Money
 * texts of both kinds end in ShortenMoney, and a random draw from a range builds a pool and hands
 * it to the draw from a pool. The UI helpers go through screen coordinates.
 */
#include "core/varnholt/vh_utility.h"

#include <fmt/core.h>

#include <cmath>

#include "base/format.h"
#include "core/const.h"
#include "core/varnholt/enumerable_extension.h"
#include "engine/drawing/camera.h"
#include "engine/ui/raycast.h"

namespace scrapline::Varnholt {
namespace {

constexpr std::size_t kGroup = 3;
constexpr std::size_t kTwoGroups = 2 * kGroup;

// Expects plain digits with at most a leading minus, which is taken off first so that it does not
// count as a digit. With 6 as `shortenedFrom`, "1234567" gives unit 0 and a head of four digits,
// hence "1,234.5k"; "123456789" gives unit 1 and "123.4m".
std::string ShortenMoney(std::string_view digits, std::size_t shortenedFrom) {
  if (digits.starts_with('-')) return "-" + ShortenMoney(digits.substr(1), shortenedFrom);
  if (digits.size() < shortenedFrom) return std::string(digits);

  // The max keeps the unsigned subtraction from wrapping at five digits; the min holds huge
  // amounts at the last suffix.
  const std::size_t unit =
      std::min((std::max(digits.size(), kTwoGroups) - kTwoGroups) / kGroup, VhUtility::NumberChar.size() - 1);
  const std::size_t headLength = digits.size() - kGroup * (unit + 1);
  std::string head(digits.substr(0, headLength));
  if (headLength > kGroup) head.insert(headLength - kGroup, ",");

  // The first digit after the head is cut off, not rounded: "199999" becomes "199.9k".
  const char tenth = digits[headLength];
  const char suffix = VhUtility::NumberChar[unit];
  return tenth == '0' ? fmt::format("{0}{1}", head, suffix) : fmt::format("{0}.{1}{2}", head, tenth, suffix);
}

}  // namespace

Vec2 VhUtility::worldToUISpace(const Canvas& parentCanvas, Vec2 worldPos) {
  return parentCanvas.Object().ToWorld().Point(worldToLocalUISpace(parentCanvas.Object(), worldPos));
}

Vec2 VhUtility::worldToLocalUISpace(GameObject& parentT, Vec2 worldPos) {
  return RectTransform::Of(parentT).ScreenToLocal(Camera::WorldToScreen(worldPos));
}

void VhUtility::SetActiveCheck(GameObject* target, bool value) {
  if (target && target->ActiveSelf() != value) target->SetActive(value);
}

void VhUtility::SetInterActiveCheck(Button* target, bool value) {
  if (target) target->SetInteractable(value);
}

bool VhUtility::IsPointerOverUIObject(Vec2 touchPos) { return static_cast<bool>(RaycastUiAtScreen(touchPos)); }

DateTime VhUtility::ConvertFromUnixTimestamp(double timestamp, bool local) {
  const DateTime utc = DateTime::UnixEpoch() + Seconds(timestamp);
  return local ? utc.ToLocal() : utc;
}

std::int64_t VhUtility::ConvertToUnixTimestamp(DateTime date, bool isUtc) {
  // Floor rounds down on both sides of the epoch, so half a second before it gives -1, where a
  // plain cast would give 0.
  return std::chrono::floor<std::chrono::seconds>((isUtc ? date : date.ToUtc()) - DateTime::UnixEpoch()).count();
}

std::int64_t VhUtility::GetUUID() { return Const::GetUUID(); }

std::string VhUtility::CalculateMoneyToString(std::string_view digits) { return ShortenMoney(digits, kTwoGroups); }

std::string VhUtility::CalculateMoneyToString(double amount) {
  // Flooring first leaves the format nothing to round up. This form shortens from five digits, so
  // 12345 gives "12.3k" while the text "12345" stays whole. Infinity and NaN have no digits to cut
  // and are returned as formatted.
  const std::string digits = Format("{0:F0}", std::floor(amount));
  return std::isfinite(amount) ? ShortenMoney(digits, kTwoGroups - 1) : digits;
}

Color VhUtility::ConvertColorHexToRGB(std::string_view code, bool symbol) {
  return Const::ParseColor((symbol ? "" : "#") + std::string(code));
}

// The shares are laid end to end. With 50, 30 and 20, the value 79 gives 2, 80 gives 3 and 100
// gives 1.
int VhUtility::PickGrade(int randomValue, int percent1, int percent2, int percent3) {
  if (randomValue < percent1) return 1;
  if (randomValue < percent1 + percent2) return 2;
  return randomValue < percent1 + percent2 + percent3 ? 3 : 1;
}

std::vector<int> VhUtility::GetRandListExceptDuplication(int min, int max, int count) {
  std::vector<int> pool;
  // The counter is wider than int, so the loop also ends when `max` is the largest int. A `min`
  // above `max` gives an empty pool.
  for (std::int64_t value = min; value <= max; ++value) pool.push_back(static_cast<int>(value));
  return GetRandListExceptDuplication(pool, count);
}

std::vector<int> VhUtility::GetRandListExceptDuplication(std::vector<int>& pool, int count) {
  Shuffled<int> drawn(std::exchange(pool, {}), count);
  return {drawn.begin(), drawn.end()};
}

float VhUtility::GetAngle(Vec2 from, Vec2 to) {
  constexpr float kFullTurn = 360;
  constexpr float kStraightUp = 90;
  // Since fmod keeps the sign of its dividend, a full turn is added first: an angle of 0 becomes
  // 270, not -90. Equal points have no direction and give 0.
  return from == to ? 0 : std::fmod((to - from).Angle() - kStraightUp + kFullTurn, kFullTurn);
}

Vec2 VhUtility::CrossCheck2DVector(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // This is zero also when a equals b or c equals d. For lines through (0,0), (2,2) and (0,2),
  // (2,0) it is -8, and the result is (1,1). The crossing may lie beyond the given points.
  const float denominator = Cross(a - b, c - d);
  if (denominator == 0) return kNoCrossing;
  return ((c - d) * Cross(a, b) - (a - b) * Cross(c, d)) / denominator;
}

}  // namespace scrapline::Varnholt
