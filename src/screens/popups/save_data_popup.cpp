/*
 * Handles signing in and out, copying the record to and from the cloud, deleting the account and
 * the notification prompt. Requests to the cloud go through WithLoading, which shows the indicator
 * until the answer comes, and the answer leads to an alert or to the next request. Saving and
 * loading first ask for the date of the cloud copy, and the transfer starts from there. Since the
 * popup can close while a request runs, callbacks that touch it hold a handle and test it.
 */
#include "screens/popups/save_data_popup.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "core/game_root.h"
#include "engine/localisation/localisation.h"
#include "online/cloud/firebase_manager.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_stack_manager.h"

namespace scrapline {
namespace {

constexpr const char* kSaveFailedTerm = "Popup/Popup_SaveData_Save_Fail";
constexpr const char* kLoadFailedTerm = "Popup/Popup_SaveData_Load_Fail";
constexpr const char* kPermissionCheckedKey = "is_request_notification_permission";

PopupManager& Popups() { return *PopupManager::Instance(); }
FirebaseManager& Cloud() { return *FirebaseManager::Instance(); }

void Tell(std::string_view term, Action onOk = {}) { Popups().ShowAlert(Translate(term), std::move(onOk), true); }

void ConfirmWithDate(std::string_view term, std::int64_t ticks, Action onOk) {
  // The date is coloured first and then put in place of {date} in the translated text, so each
  // translation decides where it stands.
  const std::string date = Format("<color=#FF5A5A>{0}</color>", DateTime::FromTicks(ticks).ToString());
  Popups().ShowAlert(ReplaceAll(Translate(term), "{date}", date), std::move(onOk), false);
}

// Shows the loading indicator from now until the returned callback is answered.
template <class Callback>
auto WithLoading(Callback callback) {
  // Runs when the callback is wrapped, not when it is called, so wrap it right before the request.
  // The indicator is hidden before the callback runs, which lets the callback start another
  // request with an indicator of its own.
  Popups().ShowLoading();
  return [callback](const auto& answer) {
    Popups().HideLoading();
    callback(answer);
  };
}

void ReloadGame() {
  try {
    {
      // Auto-saving is switched on again when the block ends, also when Load throws, and so before
      // the notification check or the failure alert.
      const Finally resumeSaving([] { GameRoot::UDS().AutoSaveEnable(true); });
      Popups().CloseAllPopup();
      GameRoot::UDS().Load();
      // The scenes are dropped and the lobby is pushed afresh after loading, so that it starts
      // from the loaded record.
      SceneStackManager::Instance()->Clear();
      SceneStackManager::Instance()->PushScene(kLobbyScene, true);
    }
    SaveDataPopup::CheckNotification();
  } catch (const std::exception& failure) {
    Popups().ShowAlert(failure.what(), {}, true);
  }
}

}  // namespace

void SaveDataPopup::Start() {
  RootPopup::Start();
  googleLoginBtn->onClick.Connect(this, [this] { OnClickGoogleLogin(); });
  appleLoginBtn->onClick.Connect(this, [this] { OnClickAppleLogin(); });
  CheckLogin();
}

// Runs at the start and after each change of login, to switch between the two sections. The user
// may be absent, and then the id shows as "-".
void SaveDataPopup::CheckLogin() {
  const VhPlatformLoginProp& login = GameRoot::PLP();
  userIdText->SetText("User ID : " + (login.FUser() ? login.FUser()->userId : "-"));
  loginLayout->SetActive(!login.IsLogin());
  userDataLayout->SetActive(login.IsLogin());
  googleLoginBtn->Object().SetActive(true);
  appleLoginBtn->Object().SetActive(false);
}

void SaveDataPopup::SignIn(LoginPlatformType platform, Handle<Button> button) {
  const auto onEnd = WithLoading([self = Handle(this), button](const std::optional<CloudUser>& user) {
    if (!self) return;
    // After a success too, for the sign-in that follows a sign-out.
    button->SetInteractable(true);
    if (user) self->CheckLogin();
  });
  // Must come before the login call: if that answered at once, disabling the button afterwards
  // would leave it stuck.
  button->SetInteractable(false);
  try {
    GameRoot::PLP().Login(platform, onEnd);
  } catch (const std::exception& failure) {
    LogError("The sign-in could not start: {}", failure.what());
    // An exception takes the same path as a failed sign-in, so the indicator goes away and the
    // button works again.
    onEnd(std::optional<CloudUser>());
  }
}

void SaveDataPopup::OnClickLogOut() {
  GameRoot::PLP().Logout();
  CheckLogin();
}

void SaveDataPopup::OnClickSave() {
  Cloud().GetSaveDate(WithLoading([](std::optional<std::int64_t> ticks) {
    // A copy that could not be read must not be overwritten unasked.
    if (!ticks) return Tell(kSaveFailedTerm);
    // Below 1 there is no dated copy to lose, so it saves at once; a real date has to be confirmed
    // first.
    if (*ticks < 1) return Save();
    ConfirmWithDate("Popup/Popup_SaveData_Save_Confirm", *ticks, Save);
  }));
}

void SaveDataPopup::Save() {
  Cloud().UploadUserData(
      WithLoading([](bool saved) { Tell(saved ? "Popup/Popup_SaveData_Save_Complete" : kSaveFailedTerm); }));
}

void SaveDataPopup::OnClickLoad() {
  Cloud().GetSaveDate(WithLoading([](std::optional<std::int64_t> ticks) {
    // A failed query and a missing copy are treated alike, and past this test ticks is known to
    // hold a value.
    if (ticks.value_or(0) < 1) return Tell(kLoadFailedTerm);
    ConfirmWithDate("Popup/Popup_SaveData_Load_Confirm", *ticks, Load);
  }));
}

void SaveDataPopup::Load() {
  Cloud().DownLoadData(WithLoading([](bool loaded) {
    if (!loaded) return Tell(kLoadFailedTerm);
    // The reload hangs on the alert's OK, so the running game stays as it is until the player
    // answers.
    Tell("Popup/Popup_SaveData_Load_Complete", ReloadGame);
  }));
}

void SaveDataPopup::OnClickAccountDelete() {
  if (!GameRoot::PLP().FUser()) return;
  // The logout follows a successful deletion even if the popup has closed; only the refresh needs
  // it.
  const auto onDeleted = [self = Handle(this)](bool deleted) {
    if (!deleted) return Tell("Popup/Popup_SaveData_Delete_Fail");
    GameRoot::PLP().Logout();
    if (self) self->CheckLogin();
    Tell("Popup/Popup_SaveData_Delete_Complete");
  };
  // The wrapping happens inside the confirmation, or the indicator would appear while the question
  // is still open.
  Popups().ShowAlert(
      Translate("Popup/Popup_SaveData_Delete_Confirm"), [onDeleted] { Cloud().DeleteData(WithLoading(onDeleted)); },
      false);
}

void SaveDataPopup::CheckAndRequestNotificationPermission_Android() {
  const Notifications& notifications = Device::Current().GetNotifications();
  Preferences& preferences = Device::Current().GetPreferences();
  if (notifications.IsPermissionGranted()) return LogInfo("✅ Notification permission granted");
  // The first call without the permission only sets this flag. A later call offers the app's
  // settings, unless the system says that a rationale should be shown.
  if (preferences.GetInt(kPermissionCheckedKey) != 1) return preferences.SetInt(kPermissionCheckedKey, 1);
  if (notifications.ShouldShowRationale()) return;
  Popups().ShowAlert(Translate("Popup/Popup_Push_Setting"), OpenAppSettings, false);
}

void SaveDataPopup::OpenAppSettings() { Device::Current().GetLinks().OpenAppSettings(); }

}  // namespace scrapline
