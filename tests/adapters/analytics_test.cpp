/*
 * Sends events through VhAnalyticsProp and reads back what its sinks wrote to files in the test
 * device's folder, one JSON object to a line. Received joins each event's name and parameters into
 * one string, so a single comparison covers order, types and values. One file gets events at once,
 * the attribution's only after the ready call.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "adapters/analytics/vh_analytics_prop.h"
#include "base/text.h"
#include "support/log_capture.h"
#include "support/test_device.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

class AnalyticsSinks : public testing::Test {
 protected:
  void Send(const char* name, VhParameters parameters = {}) {
    analytics.AllEvent(IngameEventType::None, name, parameters);
  }

  std::vector<std::string> Received(const char* file) {
    // A file that does not exist yet reads as empty text, so a sink that got nothing gives an
    // empty list.
    const std::string text = ReadFileIfExists(device.Folder() / file, kMaxReadBytes).value_or("");
    std::vector<std::string> events;
    for (const std::string_view line : Split(text, '\n')) {
      if (line.empty()) continue;
      const auto json = nlohmann::json::parse(line);
      events.push_back(json["event"].get<std::string>() + json["parameters"].dump());
    }
    return events;
  }

  // Members are destroyed in reverse order, so analytics goes first, while the device and the log
  // still exist.
  LogCapture log;
  TestDevice device;
  VhAnalyticsProp analytics;
};

TEST_F(AnalyticsSinks, AttributionGetsTextsOnceItIsReady) {
  Send("early", {{"whole", 3}, {"decimal", 0.0001}, {"text", "7"}, {"negative", -2}});
  // Numbers stay numbers in this file and become texts in the attribution's; the negative one
  // arrives as an empty text in both.
  EXPECT_THAT(Received(VhFirebaseProp::kFile),
              ElementsAre(R"(early[["whole",3],["decimal",0.0001],["text","7"],["negative",""]])"));
  EXPECT_THAT(Received(VhAppsflyerProp::kFile), ElementsAre());

  analytics.AppsflyerSendReadyLog();
  Send("late");
  // A second ready call must not send the waiting event again: `early` stands in the file once,
  // ahead of `late`.
  analytics.AppsflyerSendReadyLog();
  EXPECT_THAT(Received(VhAppsflyerProp::kFile),
              ElementsAre(R"(early[["whole","3"],["decimal","0.0001"],["text","7"],["negative",""]])", "late[]"));
}

TEST_F(AnalyticsSinks, ARepeatedKeyFailsOnlyTheAttribution) {
  analytics.AppsflyerSendReadyLog();
  EXPECT_THROW(Send("twice", {{"lv", 1}, {"lv", 2}}), std::invalid_argument);
  // By the time the exception reaches the caller, this file has the event with both pairs.
  EXPECT_THAT(Received(VhFirebaseProp::kFile), ElementsAre(R"(twice[["lv",1],["lv",2]])"));
  EXPECT_THAT(Received(VhAppsflyerProp::kFile), ElementsAre());
}

TEST_F(AnalyticsSinks, FilesStayBounded) {
  // Thirty texts of a tenth of the limit come to three times the limit, so the events cannot all
  // fit into one file.
  for (int i = 0; i < 30; ++i) Send("large", {{"text", std::string(EventFile::kMaxBytes / 10, 'x')}});
  const std::string file = device.Folder() / VhFirebaseProp::kFile;
  EXPECT_LE(std::filesystem::file_size(file), EventFile::kMaxBytes);
  EXPECT_LE(std::filesystem::file_size(file + ".old"), EventFile::kMaxBytes);
}

// A pipe that nobody reads would hold the game up for good.
TEST_F(AnalyticsSinks, NothingIsWrittenToWhatIsNoPlainFile) {
  const std::string file = device.Folder() / VhFirebaseProp::kFile;
  // mkfifo fails on a path that exists, so this also shows that no file was made before the first
  // event.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_THAT([&] { Send("lost"); }, testing::ThrowsMessage<UnfitFile>(testing::HasSubstr(file)));
}

}  // namespace
}  // namespace scrapline
