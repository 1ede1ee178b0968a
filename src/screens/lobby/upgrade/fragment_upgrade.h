// The capsule machine. Holding the lever buys capsules, which tumble into the tray; letting go opens them, and their
// chips fly to the gears' tiles.
//
// A capsule's prize goes into the record as it is bought, with the coins that pay for it, so that no save and no end of
// the app can part the two. The tiles, the power score and the currency bar show it only chip by chip, as the chips
// land. When the show is cut short (the tab is hidden, the lobby left, the app suspended or closed), they show the rest
// at once.
//
// fragment_upgrade.cpp has the lever, _opening.cpp the show, and _rewards.cpp the payments and the power score.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/ui_particle_burst.h"
#include "screens/lobby/upgrade/gacha_capsule.h"
#include "screens/lobby/upgrade/item_my_chip.h"
#include "shell/effects/do_tween_script_component.h"
#include "shell/widgets/price_button.h"

namespace scrapline {

class UI_Lobby;

class Fragment_Upgrade : public Component {
 public:
  static constexpr float CLICK_COOLDOWN = 0.2F;  // real seconds between two pulls
  // In the space of `capsuleContainer`.
  static constexpr Vec2 kChuteMouth{0, -75};

  void OnClickPull();
  // Drops a capsule into the tray, without charging for it.
  void ExportCapsule();
  void LerverAnimDone() { isLeverRotating_ = false; }
  const Builder& GetCapsulePrefab(int grade) const;

  // Opens the whole tray, one capsule after another.
  void OpenCapsule();
  // Opens a capsule of the tray, and ends as its chips take off.
  Task<> Open(Handle<GachaCapsule> capsule);
  void OnClickSkip();
  void OpenCapsuleDone();
  // A hidden burst, which hides again after its last particle.
  UiParticleBurst& GetParticle();

  // A chip of that gear lands on its tile.
  void AddChip(E_GearType type);
  void UpdatePowerScore();

  std::vector<Handle<Item_MyChip>> myChipObjects;  // in the order of Const::BASE_GEAR
  Handle<DoTweenScriptComponent> leverTween;
  Handle<Text> powerScoreText;
  Handle<Text> infoText;
  Handle<GameObject> frontContainer;
  Handle<GameObject> capsuleContainer;
  Handle<GameObject> confettiEff;  // plays as it is shown
  Handle<PriceButton> pullBtn;
  Handle<DefaultButton> skipBtn;
  Builder capsuleNormalPrefab;
  Builder capsuleSilverPrefab;
  Builder capsuleGoldPrefab;
  Builder particlePrefab;

 private:
  static constexpr int kChipsPerGrade = 10;
  static constexpr int kGoldCoins = 5;

  // What a capsule has yet to show of its prize. A particle that lands after its prize has been settled shows nothing.
  struct Prize {
    Handle<GachaCapsule> capsule;  // until it opens
    E_GearType gear;
    int chips;
    int coins;
  };
  using PrizeRef = std::shared_ptr<Prize>;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  static UI_Lobby& Lobby();
  static int& TutorialStep();
  GachaCapsule& TakeCapsule(int grade);
  void ShowLeverTitle() const;
  void UpdateRedDot() const;
  void UpdateInfoText() const;

  Task<> OpenInTurn();
  Task<> OpenTheRest();
  void ThrowCoins(const GachaCapsule& capsule, const PrizeRef& prize);
  void ThrowChips(const GachaCapsule& capsule, const PrizeRef& prize);
  UiParticleBurst& ReadyBurst(GameObject& parent, Vec2 position);
  void ResetMachine();
  void StopShow();
  void ContinueTutorial(std::size_t capsulesOpened);
  void InviteAnotherPull();

  void GrantPrize(GachaCapsule& capsule);
  PrizeRef TakePrizeOutOf(const Handle<GachaCapsule>& capsule);
  void ShowChip(Prize& prize);
  static void ShowCoin(Prize& prize);
  static void HoldBackCoins(int coins);
  void Settle(bool withClosedCapsules);
  Item_MyChip& TileOf(E_GearType type) const;
  int ChipsOnTheWay(E_GearType type) const;
  int ShownPowerScore() const;
  void ShowGearLevels();
  void ShowPowerScore(int score);
  void StopPowerScore();

  std::vector<Handle<UiParticleBurst>> particlePool_;
  std::map<int, std::vector<Handle<GachaCapsule>>> capsulePool_{
      {GachaCapsule::kNormal, {}}, {GachaCapsule::kSilver, {}}, {GachaCapsule::kGold, {}}};
  std::vector<Handle<GachaCapsule>> capsuleList_;  // the tray, in pull order
  std::vector<PrizeRef> prizes_;
  TaskGroup show_;
  bool isProcessingClick_ = false;
  double lastClickTime_ = -CLICK_COOLDOWN;
  bool isLeverRotating_ = false;
  bool isOpening_ = false;
  bool isSkipped_ = false;
  int openingCount_ = 0;
  Color originalPowerTextColor_;
  int currentDisplayScore_ = 0;
  Sequence powerScoreSequence_;
  Handle<GameObject> tutorialArrow_;
};

}  // namespace scrapline
