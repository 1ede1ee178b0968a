/*
 * Builds the screen on which the player picks a local account, and hands the pick to the callback.
 * The rows, the cancel button and the back key all end in Choose, which closes the screen and
 * answers with the account, or with nothing for a cancel. The panel grows with the number of
 * accounts up to a limit, beyond which the list scrolls inside it.
 */
#include "online/screens/account_chooser.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "online/screens/covering_screen.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"

namespace scrapline {
namespace {

constexpr float kRowHeight = 104;
constexpr float kRowGap = 14;
constexpr int kRowsWithoutScrolling = 5;

class AccountChooser final : public CoveringScreen {
 public:
  explicit AccountChooser(ServiceScreens::OnChosen onChosen) : onChosen_(std::move(onChosen)) {}

  void Choose(const std::optional<std::string>& account) {
    // Dismiss is true only once, so a second tap before the screen is gone, or a tap together with
    // the back key, gives no second answer.
    if (Dismiss()) onChosen_(account);
  }

 private:
  void OnBackKey() override { Choose(std::nullopt); }

  ServiceScreens::OnChosen onChosen_;
};

void AddAccountRow(GameObject& list, AccountChooser& chooser, const std::string& account) {
  constexpr std::array kTones{Tone::Orange, Tone::Violet, Tone::Green};
  // The rows added so far give the index. The tones repeat after three: index 3 gives 3 % 3 = 0,
  // orange again.
  const int index = list.ChildCount();
  const Tone tone = kTones.at(static_cast<std::size_t>(index) % kTones.size());
  AddTextButton(list, Format("account{0}", index), Placement::Sized({520, kRowHeight}), tone, "", "icon_account")
      .OnClick(chooser, [&chooser, account] { chooser.Choose(account); })
      .label->SetText(account);
}

}  // namespace

void BuildAccountChooser(GameObject& root, const std::vector<std::string>& accounts,
                         ServiceScreens::OnChosen onChosen) {
  AddCanvas(root, CoveringScreen::kSortingOrder);
  auto& chooser = root.AddComponent<AccountChooser>(std::move(onChosen));
  // Fills the canvas and so stops the touches, which CoveringScreen leaves to its builder.
  AddPlainImage(root, "Dimmer", Placement::Fill(), palette::kDimmer);

  const int rows = std::min(static_cast<int>(accounts.size()), kRowsWithoutScrolling);
  // Two accounts give 2 * 118 = 236 and a panel 592 high. From five on it stays at 590 and 946.
  const float listHeight = static_cast<float>(rows) * (kRowHeight + kRowGap);
  GameObject& panel = AddPanel(root, "Panel", Placement::Centered({}, {620, listHeight + 356}));
  AddPopIn(panel);
  GameObject& plate =
      AddDecoration(panel, "TitlePlate", Placement::At(Anchor::kTop, {0, -4}, {500, 88}), "panel_title").Object();
  AddTermText(plate, "Title", Placement::Fill({34, 16, 34, 8}), "Accounts/Title", LabelStyle(40));
  AddTermText(panel, "Explanation", Placement::AlongTop(132, 56, 44), "Accounts/Desc", BodyStyle(28));

  GameObject& list = AddScrollView(panel, "Accounts", Placement::AlongTop(listHeight, 200, 36)).content->Object();
  list.AddComponent<LinearLayout>(Axis::Vertical, kRowGap);
  for (const std::string& account : accounts) AddAccountRow(list, chooser, account);

  AddTextButton(panel, "accountCancelBtn", Placement::At(Anchor::kBottom, {0, 94}, {280, 100}), Tone::Steel,
                "Common/Common_Negative")
      .OnClick(chooser, [&chooser] { chooser.Choose(std::nullopt); });
}

}  // namespace scrapline
