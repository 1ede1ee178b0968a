#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/services/backend.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// The account screen: signing in and out, and copying the save to the cloud and back.
// The back key can close it while the cloud has yet to answer, so the static operations run on without it.
class SaveDataPopup final : public RootPopup {
 public:
  void CheckLogin();
  void OnClickGoogleLogin() { SignIn(LoginPlatformType::Google, googleLoginBtn); }
  void OnClickAppleLogin() { SignIn(LoginPlatformType::Apple, appleLoginBtn); }
  void OnClickLogOut();
  // Deletes the cloud copy, not the account, and signs out.
  void OnClickAccountDelete();

  // These two ask first when there is a cloud copy.
  static void OnClickSave();
  static void OnClickLoad();
  static void Save();
  // Ends in a freshly loaded lobby.
  static void Load();

  static void CheckNotification() { CheckAndRequestNotificationPermission_Android(); }
  // Offers the settings page when notifications are blocked, from the second time on.
  static void CheckAndRequestNotificationPermission_Android();
  static void OpenAppSettings();

  Handle<GameObject> loginLayout;
  Handle<GameObject> userDataLayout;
  Handle<Button> googleLoginBtn;
  Handle<Button> appleLoginBtn;
  Handle<Text> userIdText;

 private:
  void Start() override;
  void SignIn(LoginPlatformType platform, Handle<Button> button);
};

}  // namespace scrapline
