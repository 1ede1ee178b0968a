/*
 * Plays the cloud-save popup, the notification check and the rating popup against a test backend
 * that keeps a player's copy as a JSON file on disk. The fixture opens the popup and signs in, so
 * a test starts where the save, load and delete buttons can be pressed. From there a press brings
 * an alert, confirming it may bring a second one with the result, and the test compares the
 * backend file, the local record and the login state. Backend faults are set either before the
 * start, through the constructor, or midway with Set.
 */
#include <gmock/gmock.h>

#include "core/player/user_data_json.h"
#include "core/scene_names.h"
#include "platform/device/crypto.h"
#include "screens/popups/online_popup_templates.h"
#include "screens/popups/save_data_popup.h"
#include "support/online_test.h"

namespace scrapline {
namespace {

using testing::HasSubstr;

std::string Term(const std::string& name) { return Translate("Popup/Popup_SaveData_" + name); }

// Signed in, with the popup open.
class SaveDataPopupTest : public OnlineTest {
 protected:
  // The settings reach the base before InitFirebase and the first sign-in, so a derived fixture
  // can make the backend unavailable from the start. The popup has to be open before SignIn, which
  // presses its login button.
  explicit SaveDataPopupTest(std::vector<std::string> settings = {}) : OnlineTest(std::move(settings)) {
    RegisterOnlinePopupTemplates();
    Templates::Register(kLobbyScene, [](GameObject&) {});
    Cloud().InitFirebase();
    Popups().ShowSaveData({});
    Settle();
    SignIn();
  }

  static void SignIn() {
    Press("googleLoginBtn");
    Press("account0");
  }

  // The alert that the button brings, which is then confirmed.
  static std::string PressAndConfirm(std::string_view button) {
    Press(button);
    // Read before confirming, because the press can replace this text with the outcome: a load
    // asks first and reports afterwards.
    std::string text = Alert();
    Press(kPositiveButtonTag);
    return text;
  }

  // One file per user id. It reads the signed-in user, so ask for it while somebody is signed in.
  std::filesystem::path Copy() const {
    return BackendFile("user_data/" + GameRoot::PLP().FUser().value().userId + ".json");
  }
};

TEST_F(SaveDataPopupTest, ASavedCopyComesBackWholeAndSavingWaitsForTheReload) {
  // Without a copy in the cloud the first alert is already the failure, with no question before
  // it.
  EXPECT_EQ(PressAndConfirm("OnClickLoad"), Term("Load_Fail"));
  SetProgress(1, 2, 3);
  EXPECT_EQ(PressAndConfirm("OnClickSave"), Term("Save_Complete"));
  const nlohmann::json saved = UserDataToJson(Record());
  // Moves the local record away from the saved one, so that an unchanged record cannot pass for a
  // restored one.
  SetProgress(2, 0, 0);
  Player().Save(true);

  // A copy with only the plain bytes restores as well.
  nlohmann::json copy = nlohmann::json::parse(ReadFile(Copy()));
  copy["binary_str"] = "";
  copy["saveDate"] = DateTime(2026, 3, 5, 14, 7, 9).Ticks();
  WriteBackendFile(Copy(), copy.dump());
  EXPECT_THAT(PressAndConfirm("OnClickLoad"), HasSubstr("<color=#FF5A5A>03/05/2026 14:07:09</color>"));
  EXPECT_EQ(Alert(), Term("Load_Complete"));
  // The old record is still in memory here; saving it now would overwrite the restored one, so
  // saves are refused until the reload.
  EXPECT_FALSE(Player().Save(true));

  // Confirming the result performs the reload: popups close, the lobby is current, the record
  // equals the saved one and saving works again.
  Press(kPositiveButtonTag);
  EXPECT_TRUE(Popups().IsEmpty());
  EXPECT_EQ(Scene::Current().Name(), kLobbyScene);
  EXPECT_EQ(UserDataToJson(Record()), saved);
  EXPECT_TRUE(Player().Save(true));
  // A fresh start reads from disk, so chapter 1 instead of 2 shows that the restored record was
  // stored too.
  Restart();
  EXPECT_EQ(Record().Chapter, 1);
}

TEST_F(SaveDataPopupTest, ABadCopyChangesNothingLocal) {
  SetProgress(1, 2, 3);
  PressAndConfirm("OnClickSave");
  nlohmann::json anothersCopy = nlohmann::json::parse(ReadFile(Copy()));
  // Intact except for its owner, so the id alone must cause the refusal.
  anothersCopy["userid"] = "account1";
  const std::string file = ReadFile(device.Folder() / "save.dat");
  const auto holding = [](std::string_view contents) { return nlohmann::json{{"binary_str", ToBase64(contents)}}; };
  // The flaws go from the outside in: undecodable text, 300 where a byte ends at 255, broken JSON,
  // missing fields, a chapter of the wrong type and finally another user's copy.
  for (nlohmann::json copy :
       {nlohmann::json{{"binary_str", "?"}}, nlohmann::json{{"binary", {300}}}, holding(""), holding("\xff{"),
        holding("{}"), holding(R"({"UserData": {}})"), holding(R"({"UserData": {"Chapter": 2}})"),
        holding(R"({"UserData": {"Chapter": "one"}})"), anothersCopy}) {
    // The right owner is filled in so that a copy fails for its own flaw; the foreign copy keeps
    // its id.
    if (!copy.contains("userid")) copy["userid"] = GameRoot::PLP().FUser().value().userId;
    copy["saveDate"] = 1;
    WriteBackendFile(Copy(), copy.dump());
    SaveDataPopup::Load();
    Settle();
    EXPECT_THAT(Alert(), testing::StartsWith(Term("Load_Fail"))) << copy;
    Press(kPositiveButtonTag);
    // The loading cover must go after a failure as well, or the popup would stay blocked.
    EXPECT_FALSE(Popups().IsShowLoading());
  }
  EXPECT_EQ(ReadFile(device.Folder() / "save.dat"), file);
  EXPECT_EQ(Record().Chapter, 1);
  EXPECT_TRUE(Player().Save(true));
}

TEST_F(SaveDataPopupTest, ACopyIsNeverOverwrittenUnasked) {
  PressAndConfirm("OnClickSave");
  const std::string copy = ReadFile(Copy());
  Press("OnClickSave");
  Press(kNegativeButtonTag);
  // If the backend cannot be read, nobody knows whether a copy exists, so the save fails at once
  // instead of asking or writing.
  Set("backend_read_fails=true");
  EXPECT_EQ(PressAndConfirm("OnClickSave"), Term("Save_Fail"));
  EXPECT_EQ(ReadFile(Copy()), copy);

  Set("backend_read_fails=false");
  Set("backend_write_fails=true");
  PressAndConfirm("OnClickSave");
  // Reading works again, so the first alert was the question and the failed write shows up in the
  // second.
  EXPECT_EQ(Alert(), Term("Save_Fail"));
}

TEST_F(SaveDataPopupTest, OnlyADeleteThatWorkedSignsOut) {
  PressAndConfirm("OnClickSave");
  // Taken up front, since the second round signs the user out and the path depends on the user id.
  const std::filesystem::path copy = Copy();
  // The failing round goes first: it must leave both login and copy in place for the round that
  // succeeds.
  for (const bool fails : {true, false}) {
    Set(fails ? "backend_write_fails=true" : "backend_write_fails=false");
    PressAndConfirm("OnClickAccountDelete");
    EXPECT_EQ(Alert(), Term(fails ? "Delete_Fail" : "Delete_Complete"));
    EXPECT_EQ(GameRoot::PLP().IsLogin(), fails);
    EXPECT_EQ(std::filesystem::exists(copy), fails);
    Press(kPositiveButtonTag);
  }
  SignIn();
  EXPECT_TRUE(GameObject::Find("userDataLayout") && !GameObject::Find("AccountChooser"));
}

TEST_F(SaveDataPopupTest, SigningOutWorksWhenTheSessionCannotBeErased) {
  const std::filesystem::path credentials = device.Folder() / "credentials.dat";
  std::filesystem::remove(credentials);
  // A directory under that name cannot be opened as a file for writing, yet the account must still
  // be deleted and the login page shown.
  std::filesystem::create_directory(credentials);
  PressAndConfirm("OnClickAccountDelete");
  EXPECT_EQ(Alert(), Term("Delete_Complete"));
  EXPECT_TRUE(GameObject::Find("loginLayout") && !GameObject::Find("userDataLayout"));
}

struct UnavailableBackendTest : SaveDataPopupTest {
  UnavailableBackendTest() : SaveDataPopupTest({"backend_available=false"}) {}
};

TEST_F(UnavailableBackendTest, TheCloudCopyIsOutOfReachAndThePlayerIsTold) {
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("UnavailableDisabled")));
  EXPECT_EQ(PressAndConfirm("OnClickSave"), Term("Save_Fail"));
  EXPECT_EQ(PressAndConfirm("OnClickLoad"), Term("Load_Fail"));
  EXPECT_FALSE(std::filesystem::exists(Copy()));
}

struct BlockedNotificationsTest : SaveDataPopupTest {
  BlockedNotificationsTest() : SaveDataPopupTest({"notification_permission=blocked"}) {}
};

TEST_F(BlockedNotificationsTest, TheSecondCheckOffersTheSettingsPage) {
  SaveDataPopup::CheckNotification();
  Settle();
  EXPECT_EQ(Alert(), "");
  SaveDataPopup::CheckNotification();
  Settle();
  Press(kPositiveButtonTag);
  EXPECT_EQ(device->GetLinks().Opened().size(), 1U);
}

TEST_F(OnlineTest, RatingFallsBackToTheStorePage) {
  RegisterOnlinePopupTemplates();
  for (const bool reachable : {true, false}) {
    Set(reachable ? "network_reachable=true" : "network_reachable=false");
    Popups().Add("PopupReview", E_PopupType::Default);
    Settle();
    Press("OnClickRate");
    EXPECT_TRUE(Popups().IsEmpty());
  }
  // Two rounds but one link: with a network the rating must not open the store page.
  EXPECT_THAT(device->GetLinks().Opened(), testing::ElementsAre("market://details?id=" + device->Info().appId));
  EXPECT_EQ(device->GetPreferences().GetInt("rate"), 1);
}

}  // namespace
}  // namespace scrapline
