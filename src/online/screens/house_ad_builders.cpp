/*
 * Lays out the built-in ads: a full-screen one with a poster, a countdown and a button to go on,
 * and a banner strip along one edge. Both choose their campaign by the ad's serial number. For the
 * full-screen ad the HouseAdScreen component is made first; the helpers then fill its handles and
 * tie their buttons to its OnClickClose. Its Refresh uses all four handles, so none of them may be
 * left unset.
 */
#include "online/screens/house_ad_builders.h"

#include <array>

#include "online/screens/house_ad_screen.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"

namespace scrapline {
namespace {

// Over the popups, under the loading indicator.
constexpr int kBannerOrder = PopupManager::kLoadingOrder - 1;

// Each advertises one of the lobby's tabs.
struct Campaign {
  // Looked up in Atlas_Ads, and shown by the full-screen ad only.
  const char* poster;
  // Looked up with UiSprite, and shown by the banner only.
  const char* icon;
  const char* headlineTerm;
  // Only the full-screen ad has room for the pitch; the headline appears in both.
  const char* pitchTerm;
  // Colours the rays behind the poster and the glow of the banner.
  Color accent;
};

// Serials go round the campaigns: 0, 1 and 2 give one each, and 3 gives the first again. The cast
// to an unsigned type comes before the remainder, so even a negative serial yields a valid index.
// The table is static, which keeps the returned reference valid.
const Campaign& CampaignOf(int serial) {
  static constexpr std::array kCampaigns{
      Campaign{"house_ad_1", "icon_tab_stage", "Ads/Robots_Headline", "Ads/Robots_Pitch", palette::kBlue},
      Campaign{"house_ad_2", "icon_tab_upgrade", "Ads/Capsules_Headline", "Ads/Capsules_Pitch", palette::kGreen},
      Campaign{"house_ad_3", "icon_tab_ability", "Ads/Cards_Headline", "Ads/Cards_Pitch", palette::kViolet}};
  return kCampaigns.at(static_cast<std::size_t>(serial) % kCampaigns.size());
}

void AddAdLabel(GameObject& parent, const Placement& placement, float textSize) {
  GameObject& label = AddDecoration(parent, "AdLabel", placement, "round_rect_small", palette::kYellow).Object();
  TextStyle style = BodyStyle(textSize, palette::kOutline);
  // Keeps the caption on one line, as the label is only 36 high in the banner.
  style.wrap = false;
  AddTermText(label, "Caption", Placement::Fill({6, 0, 6, 0}), "Ads/Label", style);
}

void AddCountdown(GameObject& root, HouseAdScreen& screen) {
  GameObject& bar = AddRect(root, "TopBar", Placement::AlongTop(132, 16, 24));
  AddAdLabel(bar, Placement::Pinned(Anchor::kLeft, {}, {124, 48}), 26);
  // Left empty here, because the screen's Refresh writes the text, with the seconds left, from
  // Start on.
  screen.statusText = AddText(bar, "Status", Placement::Centered({18, 22}, {420, 52}), "", LabelStyle(34));
  screen.progressBar = AddBar(bar, "Progress", Placement::Centered({18, -26}, {420, 36}), Tone::Yellow);
  // Refresh decides when this button shows: from the beginning in a rewarded ad, after the
  // countdown in any other.
  screen.adCloseBtn =
      AddIconButton(bar, "adCloseBtn", Placement::Pinned(Anchor::kRight, {}, {96, 96}), Tone::Red, "icon_close")
          .OnClick(screen, [&screen] { screen.OnClickClose(); })
          .Object();
}

void AddPoster(GameObject& root, const Campaign& campaign) {
  const Placement place = Placement::Centered({0, 124}, {660, 760});
  AddPopIn(AddIcon(root, "Poster", place, FindSprite("Atlas_Ads", campaign.poster)).Object());
  GameObject& headline = AddRibbon(root, {0, -282}, 720, campaign.headlineTerm, "ribbon_yellow").Object();
  AddPopIn(*headline.Parent(), 200ms);
  AddTermText(root, "Pitch", Placement::Centered({0, -398}, {660, 104}), campaign.pitchTerm, LabelStyle(32));
}

GameObject& AddContinueButton(GameObject& root, HouseAdScreen& screen) {
  GameObject& layout = AddRect(root, "Finished", Placement::Centered({0, -548}, {400, 112}));
  AddPopIn(layout);
  AddTextButton(layout, "adContinueBtn", Placement::Fill(), Tone::Green, "Ads/Continue", "icon_play")
      .OnClick(screen, [&screen] { screen.OnClickClose(); });
  // Hidden until Refresh finds the countdown ended. The layout is returned instead of the button,
  // so that switching it takes the button along.
  layout.SetActive(false);
  return layout;
}

}  // namespace

void BuildHouseAd(GameObject& root, HouseAd ad) {
  // Chosen before the ad is moved into the screen. The reference leads to the static table, not
  // into the ad, so the move does not touch it.
  const Campaign& campaign = CampaignOf(ad.serial);
  AddCanvas(root, CoveringScreen::kSortingOrder);
  auto& screen = root.AddComponent<HouseAdScreen>(std::move(ad));
  // Covers the whole canvas, so that touches do not reach the game below.
  AddPlainImage(root, "Backdrop", Placement::Fill(), palette::kNight);
  AddRays(root, {0, 124}, 1900, campaign.accent.WithAlpha(0.55F));
  AddPoster(root, campaign);
  AddCountdown(root, screen);
  screen.finishedLayout = AddContinueButton(root, screen);
}

// Has no CoveringScreen, so the game runs on under the banner and keeps its back key.
void BuildHouseBanner(GameObject& root, const HouseBanner& banner) {
  const Campaign& campaign = CampaignOf(banner.serial);
  AddCanvas(root, kBannerOrder);
  // Any position other than BottomCenter ends up at the top.
  const Placement edge = banner.position == BannerPosition::BottomCenter ? Placement::AlongBottom(kBannerHeight)
                                                                         : Placement::AlongTop(kBannerHeight);
  GameObject& strip = AddPlainImage(root, "Strip", edge, banner.background).Object();
  GameObject& card = AddDecoration(strip, "Card", Placement::Fill(5), "round_rect_small", palette::kDusk).Object();
  AddDecoration(card, "Glow", Placement::Fill({6, 0, 6, 0}), "fade", campaign.accent.WithAlpha(0.45F));
  AddIcon(card, "Logo", Placement::At(Anchor::kLeft, {80, 0}, {136, 84}), UiSprite("logo"));
  // The logo reaches 80 + 136 / 2 = 148 from the left and the picture 168 + 84 / 2 = 210 from the
  // right, so insets of 158 and 214 keep the headline between them.
  AddTermText(card, "Headline", Placement::Fill({158, 4, 214, 4}), campaign.headlineTerm, LabelStyle(30));
  AddIcon(card, "Picture", Placement::At(Anchor::kRight, {-168, 0}, {84, 84}), UiSprite(campaign.icon));
  AddAdLabel(card, Placement::Pinned(Anchor::kRight, {-8, 0}, {112, 36}), kSmallestText);
}

}  // namespace scrapline
