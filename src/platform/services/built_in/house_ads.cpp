/*
 * Shows the game's own ads in place of a network's, with load times, failures and revenue taken
 * from constants and settings. A full-screen ad passes from ready_ through coming_ to the AdStage,
 * which rewarded and interstitial ads share so that they wait in one line. Banners run apart from
 * that, as a chain of queued pictures that ends when its showing does. Queued steps and screen
 * callbacks hold plain pointers into these objects, so the network has to outlive them.
 */
#include <deque>
#include <stdexcept>

#include "base/log.h"
#include "platform/services/built_in/built_in_services.h"

namespace scrapline {
namespace {

// Converts without a cast because Seconds holds fractions; a duration of whole seconds would not
// accept 100ms.
constexpr Seconds kLoadTime = 100ms;
constexpr Seconds kRewardedCountdown = 5s;
constexpr Seconds kInterstitialCountdown = 2s;
constexpr Seconds kBannerRefresh = 30s;

constexpr int kNoFill = 100;
constexpr int kNoNetwork = 101;
constexpr int kNotLoaded = 200;
constexpr int kCannotDisplay = 201;

AdInfo Describe(const ServiceContext& context, const std::string& unitId, const char* format) {
  return {
      .unitId = unitId, .format = format, .network = "house", .revenue = context.GetSettings().Number("ad_revenue")};
}

std::optional<AdError> LoadError(const ServiceContext& context) {
  // Being offline is reported ahead of the load failure setting when both apply.
  if (!context.device.IsNetworkReachable()) return AdError{kNoNetwork, "The network is not reachable"};
  if (context.GetSettings().Bool("ad_load_fails")) return AdError{kNoFill, "There is no ad to show"};
  return std::nullopt;
}

const std::string& Checked(const std::string& unitId) {
  if (unitId.empty()) throw std::invalid_argument("an ad unit needs an id");
  return unitId;
}

// The screen holds one ad at a time. Another that is asked for meanwhile waits its turn.
class AdStage {
 public:
  explicit AdStage(ServiceContext& context) : context_(context) {}

  // `takeTurn` is asked as the ad's turn comes: false leaves it out.
  void Present(HouseAd ad, std::function<bool()> takeTurn) {
    line_.push_back({std::move(ad), std::move(takeTurn)});
    // The front of the line is the ad on the screen. A length of one means that the screen was
    // free; otherwise the closing of the ad in front brings up the next.
    if (line_.size() == 1) ShowFirst();
  }

 private:
  struct Waiting {
    HouseAd ad;
    std::function<bool()> takeTurn;
  };

  void ShowFirst() {
    while (!line_.empty() && !line_.front().takeTurn()) line_.pop_front();
    if (line_.empty()) return;
    // A copy, because the entry in the line keeps the original onClosed for the wrapper below to
    // call.
    HouseAd ad = line_.front().ad;
    ad.serial = shown_++;
    ad.onClosed = [this] {
      // The closed ad stays in the line during its own callback. An ad presented from there finds
      // the line occupied and waits, instead of being shown here and once more below.
      line_.front().ad.onClosed();
      line_.pop_front();
      if (!line_.empty()) ShowFirst();
    };
    context_.screens->ShowAd(std::move(ad));
  }

  ServiceContext& context_;
  std::deque<Waiting> line_;
  int shown_ = 0;
};

class HouseFullScreenAds final : public FullScreenAds {
 public:
  HouseFullScreenAds(ServiceContext& context, AdStage& stage, bool isRewarded)
      : context_(context), stage_(stage), isRewarded_(isRewarded) {}

  void Load(const std::string& unitId) override {
    // An empty id throws here, in the caller, and not later in the queue.
    context_.queue.Post([this, id = Checked(unitId)] { FinishLoad(id); }, kLoadTime);
  }

  bool IsReady(const std::string& unitId) const override { return ready_.contains(Checked(unitId)); }

  void Show(const std::string& unitId) override {
    // Taking the ad out of ready_ means that one load pays for one show; the next needs a Load of
    // its own.
    if (const auto ad = ready_.extract(Checked(unitId))) {
      ++coming_[unitId];
      const Seconds delay(context_.GetSettings().Number("ad_display_delay"));
      context_.queue.Post([this, info = ad.mapped()] { Display(info); }, delay);
    } else {
      context_.queue.Post([this, unitId] { displayFailed.Raise(unitId, {kNotLoaded, "The ad has not been loaded"}); });
    }
  }

  bool Withdraw(const std::string& unitId) override { return TakeComing(Checked(unitId)); }

 private:
  void FinishLoad(const std::string& unitId) {
    if (const auto error = LoadError(context_)) return loadFailed.Raise(unitId, *error);
    const AdInfo info = Describe(context_, unitId, isRewarded_ ? "rewarded" : "interstitial");
    // Stored before the event, so that a handler of loaded can call Show at once. Loading a unit
    // twice without a show replaces the entry and still leaves one ad ready.
    ready_[unitId] = info;
    loaded.Raise(unitId, info);
  }

  // Whether a show of the unit was still on its way to the screen; it no longer is.
  bool TakeComing(const std::string& unitId) {
    const auto found = coming_.find(unitId);
    if (found == coming_.end()) return false;
    // Counts are dropped at zero, so a unit found in the map has at least one show coming. With
    // two on their way, one Withdraw leaves 1: the first to reach its turn uses that up, and the
    // second is left out.
    if (--found->second == 0) coming_.erase(found);
    return true;
  }

  void Display(const AdInfo& info) {
    if (!context_.screens || context_.GetSettings().Bool("ad_display_fails")) {
      // A show that was withdrawn in the meantime fails silently.
      if (TakeComing(info.unitId)) displayFailed.Raise(info.unitId, {kCannotDisplay, "The ad cannot be displayed"});
      return;
    }
    HouseAd ad{.isRewarded = isRewarded_, .countdown = isRewarded_ ? kRewardedCountdown : kInterstitialCountdown};
    ad.onCountedDown = [this, info] {
      if (isRewarded_) RaiseLater(rewardReceived, info);
    };
    ad.onClosed = [this, info] { RaiseLater(hidden, info); };
    // The count is taken only when the ad's turn comes, so an ad that waits behind another can
    // still be withdrawn.
    stage_.Present(std::move(ad), [this, info] {
      if (!TakeComing(info.unitId)) return false;
      RaiseLater(displayed, info);
      RaiseLater(revenuePaid, info);
      return true;
    });
  }

  void RaiseLater(const AdEvent& event, const AdInfo& info) {
    // The reference leads to the event member of this object and not to the parameter, so it stays
    // valid after the return. The info is copied, as the caller's may be gone by then.
    context_.queue.Post([&event, info] { event.Raise(info.unitId, info); });
  }

  ServiceContext& context_;
  AdStage& stage_;
  bool isRewarded_;
  std::map<std::string, AdInfo> ready_;
  // How many shows of each unit are on their way to the screen.
  std::map<std::string, int> coming_;
};

// There is room for one banner: that of the unit created last.
class HouseBannerAds final : public BannerAds {
 public:
  explicit HouseBannerAds(ServiceContext& context) : context_(context) {}

  void Create(const std::string& unitId, BannerPosition position) override {
    unitId_ = unitId;
    banner_.position = position;
  }

  void SetBackgroundColor(const std::string& unitId, Color color) override {
    if (unitId == unitId_) banner_.background = color;
  }

  void StartAutoRefresh(const std::string& unitId) override {
    if (unitId == unitId_) refreshes_ = true;
  }

  void Show(const std::string& unitId) override {
    // Each showing gets a new number. After Show, Hide and Show within the load time, the first
    // Fill carries 1, finds 2 and stops, so two chains do not run side by side. Before Create no
    // id matches, which is why Fill can rely on unitId_ being set.
    if (unitId == unitId_ && !showing_) Fill(showing_.emplace(++showings_), kLoadTime);
  }

  void Hide(const std::string& unitId) override {
    if (unitId != unitId_) return;
    showing_.reset();
    if (context_.screens) context_.screens->HideBanner();
  }

 private:
  // Puts a new picture up after the delay, unless that showing has ended by then.
  void Fill(int showing, Seconds delay) {
    context_.queue.Post(
        [this, showing] {
          if (showing_ != showing) return;
          ShowNextPicture(*unitId_);
          // Read after each attempt: auto-refresh has to be on before a showing's first picture
          // for the chain to go on. A failed load does not break it, and is tried again after 30
          // seconds.
          if (refreshes_) Fill(showing, kBannerRefresh);
        },
        delay);
  }

  void ShowNextPicture(const std::string& unitId) {
    if (const auto error = LoadError(context_)) return loadFailed.Raise(unitId, *error);
    const AdInfo info = Describe(context_, unitId, "banner");
    loaded.Raise(unitId, info);
    if (!context_.screens) return;
    context_.screens->ShowBanner(banner_);
    // Gives the next picture a different serial from the one just put up.
    ++banner_.serial;
    revenuePaid.Raise(unitId, info);
  }

  ServiceContext& context_;
  std::optional<std::string> unitId_;
  HouseBanner banner_;
  std::optional<int> showing_;
  int showings_ = 0;
  bool refreshes_ = false;
};

class HouseAds final : public AdNetwork {
 public:
  explicit HouseAds(ServiceContext& context) : context_(context) {}

  void SetSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }

  void Initialize() override {
    // SetSdkKey has to come before Initialize; without a key the initialized event is not raised.
    if (!hasKey_) return LogError("The ad network cannot start without a key");
    context_.queue.Post([this] { initialized.Raise(Configuration()); });
  }

  void SetCreativeDebuggerEnabled(bool enabled) override {
    if (enabled) LogWarning("House ads have no creative debugger");
  }

  AdConfiguration Configuration() const override { return {context_.GetSettings().Text("country_code")}; }

  FullScreenAds& Rewarded() override { return rewarded_; }
  FullScreenAds& Interstitial() override { return interstitial_; }
  BannerAds& Banner() override { return banner_; }

 private:
  ServiceContext& context_;
  // Both kinds of full-screen ad take a reference to the stage, so it is declared before them.
  AdStage stage_{context_};
  HouseFullScreenAds rewarded_{context_, stage_, true};
  HouseFullScreenAds interstitial_{context_, stage_, false};
  HouseBannerAds banner_{context_};
  bool hasKey_ = false;
};

}  // namespace

std::unique_ptr<AdNetwork> MakeHouseAds(ServiceContext& context) { return std::make_unique<HouseAds>(context); }

}  // namespace scrapline
