/*
 * Helpers for game objects, short texts, store entries and defined values, with no state of their
 * own. The object helpers search a tree of children or change an object in place. The store
 * helpers choose the price by the kind of user and work out the remaining stock from the recorded
 * purchases, both read through GameRoot::UDS(). Defined values are kept as text and converted on
 * request, and text that does not convert throws.
 */
#include "core/component_extensions.h"

#include <algorithm>
#include <limits>

#include "adapters/remote_config/vh_remote_prop.h"
#include "base/format.h"
#include "base/text.h"
#include "core/const.h"
#include "core/game_root.h"
#include "engine/tasks/waits.h"
#include "engine/ui/rect_transform.h"

namespace scrapline {
namespace {

// Takes one name at a time: for "Body/Arm" it finds the child "Body" and looks for "Arm" in that.
// Null as soon as a step is missing.
GameObject* FollowPath(const GameObject& parent, std::string_view path) {
  const std::size_t slash = path.find('/');
  GameObject* child = parent.FindChild(path.substr(0, slash));
  return child && slash != std::string_view::npos ? FollowPath(*child, path.substr(slash + 1)) : child;
}

template <class T>
T Converted(const std::optional<T>& value, const DefineData& define, const char* typeName) {
  // Asks whether there is a value, not what it is: a parsed false or 0 passes.
  if (!value) throw std::invalid_argument("Cannot convert value '" + define.value + "' to type " + typeName);
  return *value;
}

}  // namespace

// Tests the parent itself first, then goes depth first, so a match deep below the first child wins
// over the second child. Null when nothing has the tag.
GameObject* ComponentExtensions::FindChildByTag(GameObject& parent, std::string_view tagName) {
  if (parent.Tag() == tagName) return &parent;
  for (GameObject* child : parent.Children()) {
    if (GameObject* found = FindChildByTag(*child, tagName)) return found;
  }
  return nullptr;
}

// Tries the whole path from the parent, then from each object below it, depth first. A match
// straight below the parent therefore comes before deeper ones, and unlike FindChildByTag the
// parent itself is not a candidate.
GameObject* ComponentExtensions::FindChildByName(const GameObject& parent, std::string_view objName) {
  if (GameObject* direct = FollowPath(parent, objName)) return direct;
  for (const GameObject* child : parent.Children()) {
    if (GameObject* found = FindChildByName(*child, objName)) return found;
  }
  return nullptr;
}

void ComponentExtensions::ChangeLayersRecursively(GameObject& trans, const std::string& newLayerName) {
  trans.SetLayerRecursively(newLayerName);
}

void ComponentExtensions::ChangePivotOfUIElement(GameObject* transform, Vec2 pivot) {
  RectTransform* rect = transform ? transform->GetComponent<RectTransform>() : nullptr;
  // A null object, or one without a RectTransform, is left alone.
  if (!rect) return;
  // The position refers to the pivot, so changing the pivot alone would shift the element. At a
  // width of 100, moving the pivot's x from 0 to 0.5 adds 50 to the position. This needs the old
  // pivot, so it is worked out before SetPivot.
  const Vec2 position = transform->LocalPosition() + rect->Size() * (pivot - rect->Pivot());
  rect->SetPivot(pivot);
  transform->SetLocalPosition(position);
}

void ComponentExtensions::SetDoNotUse(GameObject& obj) {
  // A second call meanwhile would remember the mark as the name, and the object would be lost to its pool for good.
  if (obj.Name() == kDoNotUse) return;
  // The callback takes its copy of the name before the mark replaces it below, so this order must
  // stay.
  After(obj, 100ms, [object = Handle(obj), name = obj.Name()] { object->SetName(name); });
  obj.SetName(std::string(kDoNotUse));
}

std::string ComponentExtensions::ReplaceFirst(std::string_view text, std::string_view search,
                                              std::string_view replace) {
  std::string result(text);
  const std::size_t at = text.find(search);
  // Without a match the text comes back unchanged. An empty `search` matches at the start, which
  // puts `replace` in front.
  return at == std::string_view::npos ? result : result.replace(at, search.size(), replace);
}

// Shows one decimal only if the percentage has a fraction: 0.5 gives "50%" and 0.125 gives
// "12.5%". The test looks at the unrounded number, so 0.1204 gives "12.0%".
std::string ComponentExtensions::ToPercent(float value) {
  const float percent = value * 100;
  const bool hasFraction = Format("{0}", percent).find('.') != std::string::npos;
  return Format(hasFraction ? "{0:F1}%" : "{0:F0}%", percent);
}

E_ItemType ComponentExtensions::GetEnterItemType(E_GameMode mode) {
  switch (mode) {
    case E_GameMode::Stage:
      return E_ItemType::Energy;
    case E_GameMode::Dungeon_A:
      return E_ItemType::Key_A;
    case E_GameMode::Dungeon_B:
      return E_ItemType::Key_B;
    case E_GameMode::Dungeon_C:
      return E_ItemType::Key_C;
    case E_GameMode::Dungeon_D:
      return E_ItemType::Key_D;
    default:
      return E_ItemType::None;
  }
}

// The modes for which GetEnterItemType gives None cost 1 here as well, so a cost alone does not
// mean that there is an item to pay with.
int ComponentExtensions::GetEnterItemCost(E_GameMode mode) {
  return mode == E_GameMode::Stage ? Const::STAGE_ENTER_COST : 1;
}

// An entry carries two price indices, and which one holds depends on the user. IsAvailableFree and
// IsUnLock therefore ask here rather than read an index themselves.
const PriceData& ComponentExtensions::GetPriceData(const StoreData& data) {
  return PriceData::PriceDataMap[GameRoot::UDS().IsCrystalUser() ? data.price_idx_crystal : data.price_idx];
}

int ComponentExtensions::GetStockCount(const StoreData& data) {
  // A limit of 0 means unlimited. The result is then the greatest int, so adding to it would
  // overflow.
  if (data.purchase_limit == 0) return std::numeric_limits<int>::max();
  for (const PurchaseRecord& bought : GameRoot::UDS().GetUD().PurchaseList) {
    if (bought.Index != data.index) continue;
    // Relies on the order of E_ResetType: the types from Daily to Monthly reset, and with those
    // outside that range a purchase counts for good.
    const bool resets = data.reset_type >= E_ResetType::Daily && data.reset_type <= E_ResetType::Monthly;
    const bool stillCounts = !resets || Const::IsAlreadyDo(data.reset_type, bought.PurchaseTime);
    // With a limit of 3 and 2 bought, 1 is left while the record counts and 3 once it does not.
    // The lower bound covers a record above the limit. The first record of the index settles the
    // result.
    return std::max(data.purchase_limit - (stillCounts ? bought.PurchaseCount : 0), 0);
  }
  return data.purchase_limit;
}

// An entry paid for by watching an ad counts as free too.
bool ComponentExtensions::IsAvailableFree(const StoreData& data) {
  const E_PriceType type = GetPriceData(data).price_type;
  return (type == E_PriceType::Free || type == E_PriceType::Ad) && IsSale(data);
}

bool ComponentExtensions::IsUnLock(const StoreData& data, bool isIosReviewVersion) {
  return data.enable && GetPriceData(data).price_type == E_PriceType::RealMoney && isIosReviewVersion;
}

std::string ComponentExtensions::GetAbTestType(const DefineData& data) {
  // The text holds a date alone, so midnight is added to make it a full point in time.
  const std::optional<DateTime> testStart = DateTime::ParseIso(data.created_at + "T00:00:00");
  if (!testStart) throw std::invalid_argument("\"" + data.created_at + "\" is not a date of the form yyyy-MM-dd");
  // Users created at or before the start take no part in the test and get "0"; only later ones are
  // divided into "A" and "B".
  if (GameRoot::UDS().GetUD().CreatedAt <= testStart->ToLocal()) return "0";
  return VhRemoteProp::IsTargetB(data.key) ? "B" : "A";
}

// The branch is chosen at compile time. A string is returned as it stands and cannot fail, while
// the other types throw std::invalid_argument for text that does not parse, empty text included.
template <class T>
T ComponentExtensions::GetValue(const DefineData& define) {
  if constexpr (std::same_as<T, std::string>) {
    return define.value;
  } else if constexpr (std::same_as<T, bool>) {
    return Converted(ParseBool(define.value), define, "bool");
  } else {
    return Converted(ParseNumber<T>(define.value), define, BareTypeName(typeid(T)).c_str());
  }
}

// A further type needs a line here, and a numeric one also needs its ParseNumber instantiated.
template int ComponentExtensions::GetValue(const DefineData&);
template std::int64_t ComponentExtensions::GetValue(const DefineData&);
template float ComponentExtensions::GetValue(const DefineData&);
template double ComponentExtensions::GetValue(const DefineData&);
template bool ComponentExtensions::GetValue(const DefineData&);
template std::string ComponentExtensions::GetValue(const DefineData&);

}  // namespace scrapline
