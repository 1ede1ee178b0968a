/*
 * Checks how version numbers are ordered and how the cloud settings follow the documents in the
 * backend folder. The fixture goes online and starts the service first. A test then writes a
 * document, steps long enough for the change to be noticed, and asks the questions that the game
 * asks. The last test leaves the fixture out to cover device time.
 */
#include "online/cloud/version_number.h"
#include "support/online_test.h"

namespace scrapline {
namespace {

TEST(VersionNumberTest, ComparesByNumberAndTakesTwoToFourParts) {
  EXPECT_LT(VersionNumber("1.0.5"), VersionNumber("1.0.10"));
  // A missing part sorts below a zero, so the two are not equal.
  EXPECT_LT(VersionNumber("1.2"), VersionNumber("1.2.0"));
  EXPECT_LT(VersionNumber("1.9.9.9"), VersionNumber("2.0"));
  // The last text consists of digits and a dot, yet its second part is too large and is refused
  // like the malformed ones.
  for (const char* text : {"", "1", "1.2.3.4.5", "1.x", "1.-2", "1..2", "1.99999999999"}) {
    EXPECT_THROW(VersionNumber{text}, std::invalid_argument) << text;
  }
}

class CloudSettingsTest : public OnlineTest {
 protected:
  CloudSettingsTest() {
    GoOnline();
    Cloud().InitFirebase();
  }

  void Publish(const std::string& document, std::string_view text) {
    WriteBackendFile(BackendFile("settings/" + document + ".json"), text);
    StepFor(1200ms);
  }

  void PublishVersion(const std::string& live, const std::vector<std::string>& forced) {
    const nlohmann::json record{{"version", live}, {"force_update_version", forced}};
    // The iOS record holds a far higher version, so reading the wrong platform's record would show
    // up as an update that is needed.
    Publish("version", nlohmann::json{{"update_info_aos", record}, {"update_info_ios", {{"version", "999.0"}}}}.dump());
  }

  const std::string own = device->Info().appVersion;
};

TEST_F(CloudSettingsTest, TheUpdateQuestionsFollowTheLiveDocument) {
  Settle();
  EXPECT_FALSE(Cloud().IsNeedUpdate() || Cloud().NeedForceUpdate() || Cloud().GetLiveVersion());
  EXPECT_TRUE(Cloud().GetFcmToken());
  struct Case {
    std::string live;
    std::vector<std::string> forced;
    bool needed;
    bool isForced;
  };
  // A live version that cannot be read asks for no update. In the forced list, an unreadable entry
  // ahead of the own version prevents the match, while one behind it does no harm.
  for (const Case& each : {Case{own, {}, false, false}, Case{"soon", {}, false, false},
                           Case{"99.0", {"bad", own}, true, false}, Case{"99.0", {"0.1", own, "bad"}, true, true}}) {
    PublishVersion(each.live, each.forced);
    EXPECT_EQ(Cloud().IsNeedUpdate(), each.needed) << each.live;
    EXPECT_EQ(Cloud().NeedForceUpdate(), each.isForced) << each.live;
  }
}

TEST_F(CloudSettingsTest, ABadOrMissingDocumentKeepsTheLastGoodOne) {
  PublishVersion("99.0", {});
  // In turn: cut off, not an object, a number for the record, a number for the version, and a
  // number in the forced list. One wrong field rejects the whole document, even where the version
  // is readable.
  for (const char* text : {"{", "[]", R"({"update_info_aos": 3})", R"({"update_info_aos": {"version": 2.5}})",
                           R"({"update_info_aos": {"version": "2.0", "force_update_version": [1]}})"}) {
    Publish("version", text);
    EXPECT_EQ(Cloud().GetLiveVersion(), "99.0") << text;
  }
  std::filesystem::remove(BackendFile("settings/version.json"));
  StepFor(2s);
  EXPECT_TRUE(Cloud().IsNeedUpdate());
}

TEST_F(CloudSettingsTest, TheOfferWallEventKeepsToItsPeriodAndRegions) {
  const auto publish = [&](const char* start, nlohmann::json excluded) {
    // The include list mixes a number with a region in lower case, and neither keeps the event
    // from applying.
    const nlohmann::json event{
        {"enable_event", true},
        {"bonus_ratio", 1.5},
        {"period", {{"_1_date_start", start}, {"_2_date_end", "2030-01-02T00:00:00Z"}, {"_3_enable_period", true}}},
        {"target", {{"_1_includeList", {7, "us"}}, {"_2_excludeList", excluded}, {"_3_enable_target", true}}}};
    Publish("offerwall", nlohmann::json{{"event_offerwall", event}}.dump());
    return Cloud().GetEventOfferwallBonusRatio();
  };
  // It is noon, and the periods count nine hours later than they are written.
  EXPECT_EQ(publish("2030-01-01T02:59:00Z", {"KR"}), 1.5F);
  // 03:01 counts as 12:01, a minute after the current noon, so the event has not begun. 02:59
  // counts as 11:59 and has. The answer without an event is -1.
  EXPECT_EQ(publish("2030-01-01T03:01:00Z", {"KR"}), -1);
  // The region is on both lists here, and the exclusion wins.
  EXPECT_EQ(publish("2030-01-01T02:59:00Z", {"US"}), -1);
}

TEST_F(OnlineTest, DeviceTimeModeIgnoresTheSettingsDocuments) {
  WriteBackendFile(BackendFile("settings/version.json"), R"({"update_info_aos": {"version": "99.0", "url": "u"}})");
  WriteBackendFile(BackendFile("settings/contents.json"),
                   R"({"enable_interstitial_ads": true, "adventure": {"open_stage": 9}})");
  Cloud().InitFirebase();
  Settle();
  EXPECT_EQ(Cloud().GetAdventureOpenInfo().open_stage, 9);
  // Once this has settled, the version and the open stage no longer follow the documents: 9 gives
  // way to 5. The interstitial switch and the update address still do.
  TimeSystem::GetGoogleTime();
  Settle();
  EXPECT_FALSE(Cloud().IsNeedUpdate());
  EXPECT_EQ(Cloud().GetAdventureOpenInfo().open_stage, 5);
  EXPECT_TRUE(Cloud().IsInterstitialAdsEnable() && Cloud().GetUpdateUrl() == "u");
}

}  // namespace
}  // namespace scrapline
