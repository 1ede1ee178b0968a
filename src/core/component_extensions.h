#pragma once

#include <string>
#include <string_view>

#include "data/tables.h"
#include "engine/scene/game_object.h"

namespace scrapline {

// Small shared operations on scene objects, texts and table rows. A row that another refers to must exist.
class ComponentExtensions {
 public:
  // The name of an object that the pools must not hand out.
  static constexpr std::string_view kDoNotUse = "DoNotUse";

  // --- Scene objects. Searches include inactive objects, and give null when they find none.

  // The parent itself, or else the first descendant, depth first.
  static GameObject* FindChildByTag(GameObject& parent, std::string_view tagName);
  // A direct child wins over a deeper one. A name with "/" is a path.
  static GameObject* FindChildByName(const GameObject& parent, std::string_view objName);
  static void ChangeLayersRecursively(GameObject& trans, const std::string& newLayerName);
  // Keeps the element where it is. Does nothing for null, or for an object that is no UI rectangle.
  static void ChangePivotOfUIElement(GameObject* transform, Vec2 pivot);
  // Names the object kDoNotUse for 100 ms of game time.
  static void SetDoNotUse(GameObject& obj);
  template <class T>
  static T& GetOrAddComponent(GameObject& object) {
    return object.GetOrAddComponent<T>();
  }

  // --- Texts

  static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
  // For a term that holds "{0}" twice.
  static std::string FillInTurn(std::string_view text, std::string_view first, std::string_view second) {
    return ReplaceFirst(ReplaceFirst(text, "{0}", first), "{0}", second);
  }
  // 0.5 gives "50%", and 0.125 "12.5%".
  static std::string ToPercent(float value);

  // --- Entering a game mode

  static E_ItemType GetEnterItemType(E_GameMode mode);
  static int GetEnterItemCost(E_GameMode mode);

  // --- Rows

  static const PriceData& GetPriceData(const StoreData& data);
  static int GetPrice(const PriceData& data) { return data.price; }
  // The purchases left in this period.
  static int GetStockCount(const StoreData& data);
  static bool IsSale(const StoreData& data) { return GetStockCount(data) > 0; }
  static bool IsSoldOut(const StoreData& data) { return !IsSale(data); }
  static bool IsAvailableFree(const StoreData& data);
  // The cloud service, which lies above this, knows whether this is the build under review.
  static bool IsUnLock(const StoreData& data, bool isIosReviewVersion);

  static const SkillData& GetSkillData(const SkillSelectData& data) { return SkillData::SkillDataMap[data.skill_idx]; }

  // "A" or "B", or "0" for a player from before the test. Throws when `created_at` is no date.
  static std::string GetAbTestType(const DefineData& data);
  // T is int, std::int64_t, float, double, bool or std::string. Throws std::invalid_argument when the value is not one.
  template <class T>
  static T GetValue(const DefineData& define);
};

}  // namespace scrapline
