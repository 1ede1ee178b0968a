#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace scrapline::Varnholt {

// The in-house odds and ends.
class VhUtility {
 public:
  static constexpr std::array NumberChar{'k', 'm', 'b', 't'};
  // What CrossCheck2DVector gives for parallel lines.
  static constexpr Vec2 kNoCrossing{10000, 10000};

  // --- UI

  // The point of the canvas, in world units, and of the object's rectangle, in its own, that covers `worldPos`.
  static Vec2 worldToUISpace(const Canvas& parentCanvas, Vec2 worldPos);
  static Vec2 worldToLocalUISpace(GameObject& parentT, Vec2 worldPos);
  // These do nothing for null.
  static void SetActiveCheck(GameObject* target, bool value);
  static void SetInterActiveCheck(Button* target, bool value);
  static bool IsPointerOverUIObject(Vec2 touchPos);

  // --- Time

  static DateTime ConvertFromUnixTimestamp(double timestamp, bool local);
  static std::int64_t ConvertToUnixTimestamp(DateTime date, bool isUtc = false);
  static std::int64_t GetUUID();

  // --- Texts

  // "123.4k", "1,234.5m". A whole number of any size comes as its digits. A sign is kept in front.
  static std::string CalculateMoneyToString(std::string_view digits);
  static std::string CalculateMoneyToString(double amount);
  // `symbol` says that the code has its "#". Black when it does not parse.
  static Color ConvertColorHexToRGB(std::string_view code, bool symbol);

  // --- Chance

  // The grade, 1 to 3, in whose share the value falls; 1 beyond them all.
  static int PickGrade(int randomValue, int percent1, int percent2, int percent3);
  // Up to `count` different values, `max` included.
  static std::vector<int> GetRandListExceptDuplication(int min, int max, int count);
  // Leaves `pool` empty.
  static std::vector<int> GetRandListExceptDuplication(std::vector<int>& pool, int count);

  // --- Geometry

  // Degrees from 0 to 360, counter-clockwise from straight up.
  static float GetAngle(Vec2 from, Vec2 to);
  // Where the line through a and b crosses that through c and d.
  static Vec2 CrossCheck2DVector(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

  // A type that converts to JSON and back is copied that way, and then shares nothing; any other is handed back.
  template <class T>
  static T DeepCopy(const T& source) {
    if constexpr (requires(nlohmann::json json) { json = source, json.get<T>(); }) {
      return nlohmann::json(source).get<T>();
    } else {
      return source;
    }
  }
};

}  // namespace scrapline::Varnholt
