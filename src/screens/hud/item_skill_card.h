#pragma once

#include <functional>
#include <vector>

#include "data/tables.h"
#include "engine/scene/game_object.h"

namespace scrapline {

class Animator;
class Button;
class Icon_Skill;
class Text;

// A row of rarity stars.
class StarGrade : public Component {
 public:
  void SetGrade(int grade) const;

  std::vector<Handle<GameObject>> stars;
};

// One card of a level-up choice. It starts face up; new data changes its face without turning it.
class Item_SkillCard : public Component {
 public:
  using Callback = std::function<void(Item_SkillCard&)>;

  // `data` is a row of the table. The callback may be empty.
  void SetData(const SkillSelectData& data, Callback cb);
  // Null before the first SetData.
  const SkillSelectData* GetSkillSelectData() const { return skillSelectData_; }
  // Whether the card brings a gear that has a level from the lobby.
  static bool IsAddSkill(const SkillSelectData& data);

  void UpdateUI() const;
  void UpdatePrice() const;
  // For display only.
  void SetJustView() const;

  void EnableButton() const;
  void DisableButton() const;
  void HideSelectEffect() const { selectEffect->SetActive(false); }

  // A card that already lies that way is left alone, button and all.
  void FlipFront(bool withBtnEnable);
  void FlipBack(bool withBtnDisable);

  void OnClick();

  Handle<Button> button;
  Handle<Text> skillDescText;
  Handle<Text> skillPriceText;
  Handle<Text> gearLevelText;
  std::vector<Handle<GameObject>> gradeBgList;  // by rarity, from 1
  Handle<GameObject> coinIcon;
  Handle<GameObject> adsIcon;
  Handle<Icon_Skill> skillIcon;
  Handle<GameObject> selectEffect;
  Handle<StarGrade> starGrade;
  Handle<Animator> animator;  // "Show" turns it up, "Hide" down

 private:
  void WhitenFace() const;

  bool isEnable_ = true;  // face up
  const SkillSelectData* skillSelectData_ = nullptr;
  const SkillData* skillData_ = nullptr;
  Callback onClick_;
};

}  // namespace scrapline
