/*
 * Takes the process from its first frame to the first stage or the lobby as one chain of awaited
 * steps. Awake sets up the window and the time scale, then StartUp runs sound, clock, logo,
 * managers, plugins and data in that order, because later steps use what earlier ones set up. A
 * failure in managers or plugins is logged and passed over, while one in the data step ends the
 * chain on the failure text. The scene change is the last part of the data step, so nothing is
 * entered before the tables and GameRoot are ready.
 */
#include "app/startup/splash_scene.h"

#include "app/etc_manager.h"
#include "app/scenes/root_scene.h"
#include "app/startup/online_steps.h"
#include "base/log.h"
#include "core/game_root.h"
#include "core/named_rows.h"
#include "core/scene_names.h"
#include "core/time_system.h"
#include "data/table_loader.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/guard.h"
#include "engine/tasks/waits.h"
#include "engine/tween/moves.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "online/ads/ad_manager.h"
#include "platform/device/device.h"
#include "shell/atlas/atlas_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr int kLowMemoryMegabytes = 2048;
constexpr Seconds kClockWaitCap = 1s;
constexpr Seconds kAdsWaitCap = 5s;
constexpr Seconds kLogoPause = 350ms;
constexpr Seconds kBarGlide = 100ms;
// The tables fill the bar up to here, and InitData moves it to the end once the online steps are
// done.
constexpr float kTablesShareOfBar = 0.8F;

// False, with a line in the error log, when the step fails.
Task<bool> Attempt(std::string what, Task<> step) {
  try {
    // The await stands inside the try because a task's exception comes out where it is awaited.
    co_await step;
    co_return true;
  } catch (const std::exception& error) {
    LogError("Failed to initialize {}: {}", what, error.what());
    co_return false;
  }
}

void PrepareNotifications() {
  Notifications& notifications = Device::Current().GetNotifications();
  Preferences& preferences = Device::Current().GetPreferences();
  if (notifications.IsPermissionGranted()) notifications.Init();
  if (preferences.GetInt("is_copied_push_image") == 1) return;
  try {
    for (const char* picture : {"push_1.jpg", "push_2.jpg", "push_3.jpg"}) notifications.InstallPicture(picture);
    // Set after the last picture, so a failure at the third one leaves it unset and all three are
    // copied again.
    preferences.SetInt("is_copied_push_image", 1);
  } catch (const std::exception& error) {
    // A full disk is no reason not to play. The next start tries again.
    LogWarning("The notification pictures were not copied: {}", error.what());
  }
}

}  // namespace

void SplashScene::Awake() {
  Device& device = Device::Current();
  if (device.Info().memoryMegabytes < kLowMemoryMegabytes) device.GetWindow().HalveResolution();
  device.GetWindow().KeepScreenOn();
  device.GetWindow().targetFrameRate = kFrameRate;
  Time::SetScale(1);
}

Task<> SplashScene::StartUp() {
  try {
    SoundManager::Instance()->Init();
    SoundManager::Instance()->PlayBgm("bgm_lobby");
    co_await NextFrame();
    PrepareNotifications();
    TimeSystem::GetGoogleTime();
    // Start-up goes on after one second even if the clock has not been set by then.
    co_await WaitUntilOrTimeout(TimeSystem::IsInit, kClockWaitCap);
    co_await ShowLogo();
    co_await Attempt("managers", InitManager());
    co_await Attempt("plugins", InitPlugin());
    // The only step whose result counts: without data there is no scene to enter.
    if (!co_await Attempt("data", InitData())) ShowFailure();
  } catch (const std::exception& error) {
    LogError("Critical error in splash screen initialization: {}", error.what());
    ShowFailure();
  }
}

Task<> SplashScene::ShowLogo() {
  SoundManager::Instance()->PlaySfx("sfx_logo_show");
  PunchScale(*logo, 0.1F, 500ms);
  co_await Delay(kLogoPause);
  // The text is set before the canvas is shown, so the canvas appears with its words in place.
  loadingText->SetText(Translate("Page/Page_Loading_Init"));
  defaultCanvas->SetActive(true);
}

Task<> SplashScene::InitManager() {
  co_await PopupManager::Instance()->Init();
  co_await AtlasManager::Instance()->Init();
  EtcManager::Instance()->Init();
}

Task<> SplashScene::InitData() {
  Device& device = Device::Current();
  // The order matters: the remote config needs the tables, and GameRoot starts after both.
  co_await LoadTables();
  co_await FetchRemoteConfig();
  co_await NextFrame();

  GameRoot::Instance()->Init();
  co_await NextFrame();
  StartSocialNetwork();
  AdManager::Instance()->InitMax(WhileAlive(this, [this] { initAds_ = true; }));
  // On local time the ads count as ready at once, so EnterNextScene does not wait for them.
  if (TimeSystem::IsLocalTime()) initAds_ = true;
  if (!GameRoot::UDS().IsFirstGame()) device.GetNotifications().Init();
  co_await NextFrame();
  PayUpdateReward();
  // A forced update never lets this await end, which keeps the player out of the scenes below.
  co_await CheckForUpdate();
  co_await TellOfTroubledLoad();

  loadingText->SetText(Translate("Page/Page_Loading_Desc"));
  ShowProgress(1);
  device.GetHaptics().SetEnabled(device.GetPreferences().GetInt("vibe_on", 1) == 1);
  co_await EnterNextScene();
}

Task<> SplashScene::LoadTables() {
  TableLoader::Initialize();
  co_await NextFrame();
  co_await TableLoader::LoadAll([this](int max, int progress) {
    loadingText->SetText(fmt::format("{} ({}/{})", Translate("Page/Page_Loading_Init"), progress, max));
    // With 30 of 60 tables loaded, the bar stands at 0.8 * 30 / 60 = 0.4.
    ShowProgress(kTablesShareOfBar * static_cast<float>(progress) / static_cast<float>(max));
  });
  TableLoader::Check(ResolveNamedRows);
}

// A lost save, an older one in its place, or one that cannot be opened. The first game waits until the player has
// read it.
Task<> SplashScene::TellOfTroubledLoad() {
  const char* notice = GameRoot::UDS().TakeLoadNotice();
  if (!notice) co_return;
  co_await PopupManager::Instance()->ShowAlertAsync(Translate(notice), {}, true);
  co_await WaitUntil([] { return PopupManager::Instance()->IsEmpty(); });
}

Task<> SplashScene::EnterNextScene() {
  // Read once, before EnterGame, so that the scene loaded and the branch taken below agree.
  const bool firstGame = GameRoot::UDS().IsFirstGame();
  const std::shared_ptr<SceneLoad> op = Scene::Current().LoadInBackground(firstGame ? kInGameScene : kLobbyScene);
  // The scene loads up to the held point and stays hidden until AllowActivation.
  co_await WaitUntil([op] { return op->Progress() >= SceneLoad::kHeldProgress; });
  co_await WaitForSocialNetwork();
  if (!firstGame) {
    op->AllowActivation();
    co_return;
  }
  // Only a new player waits for the ads, for five seconds at most.
  co_await WaitUntilOrTimeout([this] { return initAds_; }, kAdsWaitCap, Timing::Game);
  // The entry stands even when its save fails, as in the lobby: a full disk is no fault of the game's data.
  Guarded("entering the first stage", [] { GameRoot::UDS().EnterGame(E_GameMode::Stage, 0, false); });
  PopupManager::Instance()->ShowTransition([op] { op->AllowActivation(); });
}

void SplashScene::ShowProgress(float share) {
  // An earlier glide that is still running would pull the bar back toward its own target.
  KillTweens(*loadingBar);
  TweenValue(loadingBar, loadingBar->Value(), share, kBarGlide,
             [bar = loadingBar](float value) { bar->SetValue(value); });
}

void SplashScene::ShowFailure() {
  // The failure may come before ShowLogo has shown the canvas, so it is switched on here too.
  defaultCanvas->SetActive(true);
  loadingBar->Object().SetActive(false);
  loadingText->SetText(Translate("Page/Page_Loading_Fail"));
}

}  // namespace scrapline
