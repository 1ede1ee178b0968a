/*
 * Runs the lever side of the capsule machine and the tab's life cycle. A pull passes the cooldown,
 * coin and tray checks, draws a grade and a gear, takes a hidden capsule from the pool of that
 * grade, drops it into the tray and books its prize, and then takes the coins. Letting go of the
 * lever hands the tray over to the opening. Hiding the tab, pausing, quitting or destroying it
 * settles prizes that are still to be shown, so that no count is left hanging.
 */
#include "screens/lobby/upgrade/fragment_upgrade.h"

#include "base/format.h"
#include "base/random.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/animation/animator.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"
#include "screens/lobby/ui_lobby.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr E_ItemType kCurrency = E_ItemType::Coin_A;
constexpr std::size_t kTrayLimit = 20;
constexpr float kCapsuleSize = 75;
constexpr float kDropForce = 600;
constexpr float kDropSpread = 0.5F;  // sideways, for each unit downward

bool CanAffordCapsule() { return GameRoot::UDS().GetItemCount(kCurrency) >= Const::UPGRADE_GACHA_COST; }

// A new player's first capsules are scripted.
GearPull DrawCapsule() {
  // This is the record's own queue, so popping it uses the scripted pull up for good. The front is
  // copied first because popping destroys it.
  std::deque<GearPull>& scripted = GameRoot::UDS().GetUD().UpgradeGearPull;
  if (!scripted.empty()) {
    const GearPull next = scripted.front();
    scripted.pop_front();
    return next;
  }
  const int grade = Balancing::GetUpgradeGacha();
  // Seeding right before the pick makes the gear depend on the record's seed alone, whatever was
  // drawn from this generator earlier. The grade is rolled before that.
  Random::Play().Seed(static_cast<std::uint64_t>(GameRoot::UDS().GetRandomSeed()));
  return {grade, Random::Play().Pick(Const::BASE_GEAR)};
}

}  // namespace

// --- The tab

UI_Lobby& Fragment_Upgrade::Lobby() { return *Handle<UI_Lobby>(UI_Lobby::Find()); }

// Returns a reference into the record, so `++TutorialStep()` and assignments move the saved step
// itself.
int& Fragment_Upgrade::TutorialStep() { return GameRoot::UDS().GetUD().TutorialIdx; }

void Fragment_Upgrade::Awake() {
  World::Current().applicationQuitting.Connect(this, [this] { Settle(true); });
  // An app in the background may be ended without notice.
  World::Current().applicationPaused.Connect(this, [this](bool paused) {
    if (!paused) return;
    // Closed capsules are settled too. They stay in the tray and can still be opened, but their
    // chips then change nothing on the tiles, which ShowGearLevels has already brought up to date.
    Settle(true);
    ShowGearLevels();
  });
  // Must be taken before OnEnable, whose ShowGearLevels resets the text to this colour.
  originalPowerTextColor_ = powerScoreText->color;
}

void Fragment_Upgrade::OnEnable() {
  ShowGearLevels();
  UpdateRedDot();
}

void Fragment_Upgrade::Start() {
  Object().RequireComponent<Animator>().keepStateWhenDisabled = true;

  ShowLeverTitle();
  Localisation::Get().languageChanged.Connect(this, [this] { ShowLeverTitle(); });
  pullBtn->SetPrice(kCurrency, Const::UPGRADE_GACHA_COST);
  pullBtn->GetButton().onClick.Connect(this, [this] { OnClickPull(); });
  pullBtn->GetDefaultButton()->SetOnUnpressed(WhileAlive(this, [this] {
    if (!capsuleList_.empty()) OpenCapsule();
  }));
  skipBtn->GetButton().onClick.Connect(this, [this] { OnClickSkip(); });
  skipBtn->Object().SetActive(false);

  if (TutorialStep() == lobby_tutorial::kPullLever) {
    // Moves the step from kPullLever (1) to kOpenCapsule (2), which ContinueTutorial looks for
    // after the first opening.
    Lobby().PointAt(pullBtn->Object(), lobby_tutorial::kPointerDelayFrames, [] { ++TutorialStep(); });
  }
}

void Fragment_Upgrade::OnDisable() {
  if (Object().IsDoomed()) return;
  // Leaving the tab ends the machine's part of the tutorial: steps 0 to 2 become 3, while 3 and 4
  // stay as they are.
  TutorialStep() = std::max(TutorialStep(), lobby_tutorial::kEnterStage);
  confettiEff->SetActive(false);
  for (const Handle<Item_MyChip>& tile : myChipObjects) tile->levelUpEffect->SetActive(false);
  // Otherwise a turn cut short by hiding the tab could leave the flag set, and ExportCapsule would
  // not play the lever again.
  isLeverRotating_ = false;
  StopShow();
}

void Fragment_Upgrade::OnDestroy() {
  powerScoreSequence_.Kill();
  if (GameRoot::GetInstance()) Settle(true);
}

void Fragment_Upgrade::ShowLeverTitle() const { pullBtn->SetTitle(Format(Translate("Common/Common_Gacha"), 1)); }

void Fragment_Upgrade::UpdateRedDot() const {
  pullBtn->SetRedDot(CanAffordCapsule());
  pullBtn->ShowAffordable(CanAffordCapsule());
}

// A short tap leaves its capsule in the tray, so the machine says how to get at it.
void Fragment_Upgrade::UpdateInfoText() const {
  const bool waiting = !capsuleList_.empty() && !isOpening_ && !pullBtn->GetDefaultButton()->IsPressed();
  infoText->Object().RequireComponent<LocalisedText>().SetTerm(waiting ? "Lobby/Upgrade_Tap_To_Open"
                                                                       : "Lobby/Upgrade_Info");
}

// --- The lever

void Fragment_Upgrade::OnClickPull() {
  // The last click starts at minus the cooldown, so a pull at time 0 already passes. After a pull
  // at 1.0 s, one at 1.1 s is ignored and one at 1.3 s goes through.
  if (Time::RealNow() - lastClickTime_ < CLICK_COOLDOWN || isProcessingClick_) return;
  lastClickTime_ = Time::RealNow();
  isProcessingClick_ = true;
  // Clears the flag on every way out, including an exception, which would otherwise lock the
  // lever.
  const Finally done([this] { isProcessingClick_ = false; });

  if (!CanAffordCapsule() || capsuleList_.size() >= kTrayLimit) {
    // Ends the hold, since a held lever has nothing more to buy once the coins run out or 20
    // capsules lie in the tray.
    pullBtn->GetDefaultButton()->UnPressed();
    return;
  }
  if (tutorialArrow_) tutorialArrow_->SetActive(false);
  ExportCapsule();
  // Reached only if ExportCapsule returns, so a capsule that fails with an exception is not
  // charged for.
  GameRoot::UDS().SubItem(kCurrency, Const::UPGRADE_GACHA_COST);
  UpdateRedDot();
}

void Fragment_Upgrade::ExportCapsule() {
  // While the lever is still turning, a further pull leaves its animation alone. LerverAnimDone
  // clears the flag.
  if (!std::exchange(isLeverRotating_, true)) leverTween->Play();

  const auto [grade, gear] = DrawCapsule();
  GachaCapsule& capsule = TakeCapsule(grade);
  // Has to come before GrantPrize, which reads the grade and the gear back from the capsule.
  capsule.SetGearType(grade, gear);
  GameObject& object = capsule.Object();
  // A capsule from the pool may still have the place, size and rotation of its last opening, so
  // all three are set anew before it shows.
  object.SetLocalPosition(kChuteMouth);
  object.SetLocalScale(kCapsuleSize);
  object.SetLocalRotation(0);
  object.SetActive(true);
  capsuleList_.emplace_back(capsule);
  GrantPrize(capsule);

  // Normalizing keeps the push at 600 whatever the slant. The widest, 0.5 sideways to 1 down, is
  // about 27 degrees off vertical.
  const Vec2 direction{Random::Cosmetic().Range(-kDropSpread, kDropSpread), -1};
  capsule.rb->AddForce(direction.Normalized() * kDropForce);
  SoundManager::Instance()->PlaySfxOneTime("sfx_capsule_crank");
  Device::Current().GetHaptics().Play(Haptic::LightImpact);
  GameRoot::UDS().AddRecordCount(E_RecordCountKeys::UpgradeCapsuleGacha, 1);
  UpdateInfoText();
}

// A hidden one.
GachaCapsule& Fragment_Upgrade::TakeCapsule(int grade) {
  // A grade without a pool throws here, before GetCapsulePrefab could fall back to the normal
  // capsule.
  std::vector<Handle<GachaCapsule>>& pool = capsulePool_.at(grade);
  for (const Handle<GachaCapsule>& capsule : pool) {
    // Being hidden is what marks a capsule as free. The caller has to show it before taking
    // another, or it gets the same one again.
    if (!capsule->Object().ActiveSelf()) return *capsule;
  }
  GameObject& made = GameObject::Build("Capsule", capsuleContainer.Get(), GetCapsulePrefab(grade));
  return *pool.emplace_back(made.RequireComponent<GachaCapsule>());
}

const Builder& Fragment_Upgrade::GetCapsulePrefab(int grade) const {
  if (grade == GachaCapsule::kGold) return capsuleGoldPrefab;
  return grade == GachaCapsule::kSilver ? capsuleSilverPrefab : capsuleNormalPrefab;
}

}  // namespace scrapline
