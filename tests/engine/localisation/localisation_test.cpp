/*
 * Drives a Localisation over small JSON files in a temporary folder that holds one subfolder per
 * language. The fixture writes the files, and the tests then switch language or look terms up
 * through the free function Translate, while a log capture gathers what is reported.
 */
#include "engine/localisation/localisation.h"

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "support/log_capture.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalisationTest : public testing::Test {
 protected:
  LocalisationTest() {
    Write("en/common.json", R"({"Common/Yes": "Yes"})");
    Write("en/lobby.json", R"({"Lobby/Play": "Play"})");
    Write("ru/common.json", R"({"Common/Yes": "Да"})");
  }

  void Write(const std::string& name, std::string_view text) {
    std::filesystem::create_directories((folder.Path() / name).parent_path());
    WriteFileAtomically(folder.Path() / name, text);
  }

  // Built in this order and before the constructor's body runs, so the folder is still empty when
  // Localisation receives its path. The terms must therefore be read later than that.
  LogCapture log;
  TemporaryFolder folder;
  Localisation localisation{folder.Path()};
};

TEST_F(LocalisationTest, ListenersSeeEachRealChangeOfLanguage) {
  std::vector<std::string> seen;
  localisation.languageChanged.Connect({}, [&] { seen.push_back(Translate("Common/Yes")); });
  for (const char* code : {"ru", "ru", "en"}) EXPECT_TRUE(localisation.SetLanguage(code));
  for (const char* code : {"fr", "", "en/../ru"}) EXPECT_FALSE(localisation.SetLanguage(code));
  // English is the starting language, so the second "ru" succeeds without a signal, and the three
  // refused codes add nothing either.
  EXPECT_THAT(seen, ElementsAre("Да", "Yes"));
}

TEST_F(LocalisationTest, AMissingTermFallsBackToEnglishAndIsReportedOnce) {
  localisation.SetLanguage("ru");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Translate("Lobby/Play"), "Play");
    EXPECT_EQ(Translate("Lobby/Quit"), "");
  }
  // Four failed look-ups leave two reports, one for each term.
  EXPECT_THAT(log.errors, ElementsAre("Missing term: Lobby/Play (ru)", "Missing term: Lobby/Quit (ru)"));
}

TEST_F(LocalisationTest, ADamagedFileOrARepeatedTermIsReportedAndTheRestIsRead) {
  Write("en/broken.json", R"({"Common/No": )");
  Write("en/twice.json", R"({"Common/Yes": "Aye"})");
  EXPECT_EQ(Translate("Common/Yes"), "Yes");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken.json"), HasSubstr("twice.json")));
}

}  // namespace
}  // namespace scrapline
