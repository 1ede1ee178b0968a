#pragma once

#include <vector>

#include "base/big_number.h"
#include "data/enums.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/signal.h"
#include "engine/tasks/task.h"

namespace scrapline {

class Image;
class Text;
struct AbilityCardData;
struct RewardData;

// What a tap on a card's icon opens: a component of "PopupAbilityView" implements it.
class AbilityCardView {
 public:
  virtual void SetData(const AbilityCardData& data) = 0;

 protected:
  ~AbilityCardView() = default;
};

// The square icon of an item with its amount, or of an ability card, beside a Button. A tap opens its details.
class Icon_Item : public Component {
 public:
  static constexpr int kNoGrade = -1;

  void SetItem(int rdIdx);
  void SetItem(const RewardData& data);
  // An amount of 0 is not shown.
  void SetItem(E_ItemType type, BigNumber amount);
  // From then on, a tap always opens a card.
  void SetAbilityCard(const AbilityCardData& data);

  // Shows the player's count against the need, in red while it falls short.
  void SetNeedItem(E_ItemType type, BigNumber need);
  void SetNeedItem(E_ItemType type, BigNumber need, BigNumber mine);
  void SetNeedText(BigNumber need, BigNumber mine) const;

  void SetGrade(int grade) const;
  void SetItemIcon(SpriteRef sprite) const;
  void SetItemIcon(E_ItemType type) const;
  void SetClickable(bool clickable) { isClickable_ = clickable; }

  Handle<GameObject> defaultBg;
  std::vector<Handle<GameObject>> gradeBgList;  // grades 1 to 5
  Handle<Image> iconImage;
  Handle<Text> amountText;

 private:
  void ShowItem(E_ItemType type, BigNumber amount);
  void ListenForTaps();
  Task<> OnClickItem();

  E_ItemType itemType_ = E_ItemType::None;
  BigNumber itemAmount_;
  std::optional<int> cardIndex_;
  bool isClickable_ = true;
  Subscription tapListener_;
};

}  // namespace scrapline
