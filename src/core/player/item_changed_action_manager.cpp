/*
 * Keeps one shared callback for each item type; the pointer returned on registering is what
 * removes it again.
 */
#include "core/player/item_changed_action_manager.h"

namespace scrapline {

ItemChangedActionManager::Listener ItemChangedActionManager::SetOnItemChangedAction(E_ItemType type, Action action) {
  return listeners_[type] = std::make_shared<const Action>(std::move(action));
}

void ItemChangedActionManager::RemoveOnItemChangedAction(E_ItemType type, const Listener& listener) {
  // Compares the registration, not just the type: when a second screen has replaced the first
  // one's listener, the first one's late removal leaves the new listener in place.
  if (Find(type) == listener) listeners_.erase(type);
}

void ItemChangedActionManager::InvokeOnItemChangedActions(E_ItemType type, BigNumber value) const {
  // A copy, since the listener may replace itself.
  if (const Listener listener = Find(type)) (*listener)(value);
}

ItemChangedActionManager::Listener ItemChangedActionManager::Find(E_ItemType type) const {
  return listeners_.contains(type) ? listeners_.at(type) : nullptr;
}

}  // namespace scrapline
