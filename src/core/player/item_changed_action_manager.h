#pragma once

#include <functional>
#include <map>
#include <memory>

#include "base/big_number.h"
#include "data/enums.h"

namespace scrapline {

// At most one listener for each item type, called with the new count after every change. Whoever registers one removes
// it before what it captures goes.
class ItemChangedActionManager {
 public:
  using Action = std::function<void(BigNumber)>;
  // Names a registered action, to remove it by.
  using Listener = std::shared_ptr<const Action>;

  // Replaces the type's listener.
  Listener SetOnItemChangedAction(E_ItemType type, Action action);
  // Does nothing for a listener that has been replaced.
  void RemoveOnItemChangedAction(E_ItemType type, const Listener& listener);
  // The listener's failure reaches the caller.
  void InvokeOnItemChangedActions(E_ItemType type, BigNumber value) const;
  void ClearOnItemChangedActions(E_ItemType type) { listeners_.erase(type); }
  void ClearAllOnItemChangedActions() { listeners_.clear(); }

 private:
  Listener Find(E_ItemType type) const;

  std::map<E_ItemType, Listener> listeners_;
};

}  // namespace scrapline
