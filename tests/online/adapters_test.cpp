// The adapters over the built-in services, whose account chooser belongs to this layer.
#include <gmock/gmock.h>

#include "adapters/remote_config/vh_remote_prop.h"
#include "adapters/service_host.h"
#include "data/tables.h"
#include "support/online_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The account chooser is real UI here, so the cases sign in by pressing its buttons and read the
// user through the same adapter that the game uses.
class LoginTest : public OnlineTest {
 protected:
  using OnlineTest::OnlineTest;

  static VhPlatformLoginProp& Login() { return GameRoot::PLP(); }

  // The user's id, "nobody", or empty without an answer.
  static std::string SignIn(LoginPlatformType type, std::string_view button) {
    // The callback shares ownership of the string, because a reply may come after this method has
    // returned, when a plain local would be gone.
    const auto answer = std::make_shared<std::string>();
    Login().Login(type, [answer](const std::optional<CloudUser>& user) { *answer = user ? user->userId : "nobody"; });
    Settle();
    // The result is read right after the press, so an answer counts only if it has arrived by
    // then. With no button named, it is whatever came while settling.
    if (!button.empty()) Press(button);
    return *answer;
  }

  // A restart with a remembered platform begins a silent sign-in, and settling lets that finish
  // before the test looks at the login.
  void StartAgain() {
    Restart();
    Settle();
  }
};

TEST_F(LoginTest, AChosenAccountComesBackSilentlyAndItsTokenStaysSecret) {
  EXPECT_EQ(SignIn(LoginPlatformType::Google, "accountCancelBtn"), "nobody");
  // Without platform=iphone in the settings, Apple answers that there is no user and needs no
  // press. IPhoneLoginTest covers the other side.
  EXPECT_EQ(SignIn(LoginPlatformType::Apple, {}), "nobody");
  EXPECT_FALSE(Login().IsLogin());
  const std::string first = SignIn(LoginPlatformType::Google, "account0");
  const std::string second = SignIn(LoginPlatformType::Google, "account1");
  EXPECT_NE(first, second);

  // Logging out empties the token but keeps the remembered choice: the restart comes back with
  // Google and the account picked last, which is second and not first.
  Login().Logout();
  EXPECT_EQ(Login().GetToken(), "");
  StartAgain();
  EXPECT_EQ(Login().LoginPlatform(), LoginPlatformType::Google);
  EXPECT_EQ(Login().FUser().value().userId, second);

  const std::string token = Login().GetToken();
  // An empty string is found inside every text, so without this stop a missing token would be
  // reported as a leaked one.
  ASSERT_FALSE(token.empty());
  EXPECT_THAT(log.infos, testing::Each(testing::Not(HasSubstr(token))));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(device.Folder())) {
    if (entry.is_regular_file()) EXPECT_FALSE(ReadFile(entry.path()).find(token) != std::string::npos) << entry.path();
  }
}

TEST_F(LoginTest, OldTokensLeaveThePreferencesAndAFailedSilentSignInIsLogged) {
  // A token among the preferences stands for an old installation. The next start has to move it to
  // the credentials under the same key and delete it here.
  device->GetPreferences().SetString("GoogleTokenKey", "old");
  device->GetPreferences().SetString("LoginPlatform", "Google");
  StartAgain();
  EXPECT_FALSE(device->GetPreferences().HasKey("GoogleTokenKey"));
  EXPECT_EQ(device->GetCredentials().Get("GoogleTokenKey"), "old");
  // The stored platform makes the start try a silent sign-in. No account has been chosen in this
  // test, so it fails and leaves a single error in the log.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Got Error: ")));
  EXPECT_FALSE(Login().IsLogin());
}

TEST_F(LoginTest, TheSocialNetworkAnswersOnlyOnceItHasStarted) {
  // The empty result means that the callback was not called at all, which differs from the
  // "nobody" of a cancelled choice.
  EXPECT_EQ(SignIn(LoginPlatformType::Facebook, {}), "");
  GetServices().socialNetwork->Init({}, {});
  Settle();
  const std::string id = SignIn(LoginPlatformType::Facebook, "account0");
  EXPECT_EQ(id, Login().FUser().value().userId);
}

struct IPhoneLoginTest : LoginTest {
  IPhoneLoginTest() : LoginTest({"platform=iphone"}) {}
};

TEST_F(IPhoneLoginTest, AnUnknownUserIsForgottenAndTheNextStartLogsInQuickly) {
  const std::string id = SignIn(LoginPlatformType::Apple, "account2");
  StartAgain();
  EXPECT_EQ(Login().LoginPlatform(), LoginPlatformType::Apple);
  EXPECT_EQ(Login().FUser().value().userId, id);

  Login().Logout();
  // The remembered id is replaced by one that the service does not know. The start that meets it
  // ends logged out and drops the key, and the start after that signs in as the first account
  // again, with no button pressed.
  device->GetPreferences().SetString("AppleUserId", "a stranger");
  StartAgain();
  EXPECT_FALSE(Login().IsLogin() || device->GetPreferences().HasKey("AppleUserId"));
  StartAgain();
  EXPECT_EQ(Login().FUser().value().userId, id);
}

class RemoteConfigTest : public OnlineTest {
 protected:
  // The map is static and outlives a test. Clearing it on both sides keeps earlier tests from
  // affecting this one and this one from affecting later ones.
  RemoteConfigTest() { VhRemoteProp::AbTestCheckMap.clear(); }
  ~RemoteConfigTest() override { VhRemoteProp::AbTestCheckMap.clear(); }

  static DefineData Row(int index, std::string key, bool enable = true) {
    return {.index = index, .key = std::move(key), .value = "own", .enable = enable};
  }

  // Returns the values in the order of the published rows, after the fetch has run to its end.
  std::vector<std::string> Fetch(std::string_view document) {
    WriteBackendFile(BackendFile("remote_config.json"), document);
    Finish(VhRemoteProp::FetchRemote());
    std::vector<std::string> values;
    for (const DefineData& row : DefineData::DefineDataList) values.push_back(row.value);
    return values;
  }
};

TEST_F(RemoteConfigTest, OnlyEnabledRowsTakeTextsThatTheBackendHolds) {
  DefineData::Publish({Row(1, "changed"), Row(2, "same"), Row(3, "off", false), Row(4, "typed"), Row(5, "absent")});
  // The document breaks off in the middle, and not even the readable first pair may be applied.
  EXPECT_THAT(Fetch(R"({"changed": "B", )"), testing::Each("own"));
  // Only "changed" takes the backend's text. "same" already has it, "off" is disabled, "typed"
  // gets a number instead of a text, "absent" is not in the document, and "unknown" has no row.
  EXPECT_THAT(Fetch(R"({"changed": "B", "same": "own", "off": "B", "typed": 3, "unknown": "B"})"),
              ElementsAre("B", "own", "own", "own", "own"));
  // A key enters the map when its row accepts a text, and the flag says whether the value differed
  // from the row's own.
  EXPECT_THAT(VhRemoteProp::AbTestCheckMap, ElementsAre(Pair("changed", true), Pair("same", false)));

  // Two rows with one key are refused even though the document is empty.
  DefineData::Publish({Row(1, "twice"), Row(2, "twice")});
  EXPECT_THROW(Fetch("{}"), std::invalid_argument);
}

struct OfferWallTest : OnlineTest {
  OfferWallTest() : OnlineTest({"offerwall_balance=30"}) {}
};

TEST_F(OfferWallTest, OnceConnectedItAnswersRequestsAndSpendsTheWholeBalance) {
  VhTapjoyProp& wall = GameRoot::VTJ();
  int answered = 0;
  // A request made before the connection is dropped and not queued, so its callback stays silent
  // after connecting too.
  wall.ShowOfferwall(0, [&] { ++answered; });
  wall.InitConnect();
  Settle();
  EXPECT_EQ(answered, 0);

  wall.ShowOfferwall(0, [&] { ++answered; });
  wall.UpdateReward();
  Settle();
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(wall.UpdateState(), E_OfferwallUpdateState::Ready);
  // The first update spent all 30, so the second finds an empty balance and the state does not
  // become Ready again.
  wall.UpdateReward();
  Settle();
  EXPECT_EQ(wall.UpdateState(), E_OfferwallUpdateState::UpdateBalance) << "nothing was left to spend";
}

}  // namespace
}  // namespace scrapline
