/*
 * Starts simulated devices on temporary folders and checks what they read, keep, refuse and clean
 * up. Most tests write or damage files in the folder and restart the device, since files are read
 * at the start. Damaged settings stop the start with a message, while damaged preferences or
 * credentials cost only their contents and a warning. The last test covers the hashing and Base64
 * helpers.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>

#include "platform/device/crypto.h"
#include "support/log_capture.h"
#include "support/test_device.h"

namespace scrapline {
namespace {

using testing::HasSubstr;

// Returns the message of the exception, or a fixed text if none was thrown. The device is gone
// again on return, so the folder is free for the next attempt.
std::string FailureToStart(const TemporaryFolder& folder, std::vector<std::string> settings = {}) {
  try {
    const Device device({folder.Path(), std::move(settings), Simulation{}});
  } catch (const std::exception& error) {
    return error.what();
  }
  return "it started";
}

TEST(Device, TheCommandLineOverridesTheDataFolderWhichOverridesTheDefaults) {
  TestDevice device({"language=KO", "memory_megabytes=1024"});
  // The device is already running, so the file counts only after the restart. Then debug comes
  // from the file, while the command line's KO beats its "ja" and is stored in lower case.
  WriteFileAtomically(device.Folder() / "settings.json", R"({"language": "ja", "debug": true})");
  EXPECT_FALSE(device->Info().isDebugBuild);
  device.Restart();
  EXPECT_TRUE(device->Info().isDebugBuild);
  EXPECT_EQ(device->Info().language, "ko");
  EXPECT_EQ(device->Info().memoryMegabytes, 1024);
  // A setting has one type, and reading a true-or-false one as text throws.
  EXPECT_ANY_THROW(device->GetSettings().Text("debug"));
}

TEST(Device, ABadSettingIsNamed) {
  const TemporaryFolder folder;
  for (const auto& [assignment, complaint] : std::map<std::string, std::string>{
           {"debug", "not KEY=VALUE"},
           {"debgu=1", "no setting 'debgu'"},
           {"debug=maybe", "'debug' must be true or false"},
           {"memory_megabytes=12x", "must be a number"},
           {"platform=toaster", "one of: android, iphone"},
       }) {
    EXPECT_THAT(FailureToStart(folder, {assignment}), HasSubstr(complaint));
  }
  // One wrong value or unknown name condemns the whole file, as does a file with nothing in it.
  for (const char* file : {"", "{", "[]", R"({"debug": 1})", R"({"debug": null})", R"({"debgu": true})"}) {
    WriteFileAtomically(folder.Path() / "settings.json", file);
    EXPECT_THAT(FailureToStart(folder), HasSubstr("settings.json is malformed")) << file;
  }
}

TEST(Device, ADataFolderServesOneGameAtATime) {
  const TemporaryFolder folder;
  {
    // The lock is held to the end of this block, after which the same folder can be used again.
    const FolderLock first(folder.Path());
    EXPECT_THAT(FailureToStart(folder), HasSubstr("already running"));
  }
  EXPECT_EQ(FailureToStart(folder), "it started");
}

// The backend folder is left to the backend, since another installation may be writing there.
TEST(Device, AStartRemovesWhatTheWritesOfAnEndedProcessLeftInItsFolder) {
  TestDevice device;
  const TemporaryFolder elsewhere;
  WriteFileAtomically(elsewhere.Path() / "target", "kept");
  // True marks what must survive. Only a name ending in ".tmp-" and six characters is a leftover:
  // "notes.tmp-12" has too few, and ".old" follows the ending of another. The link has a fitting
  // name but is not a plain file, and the backend folder is left out.
  const std::map<std::string, bool> kept{{"save.dat.tmp-Ab12Cd", false},
                                         {"preferences.json.tmp-000000", false},
                                         {"save.dat", true},
                                         {"notes.tmp-12", true},
                                         {"save.dat.tmp-Ab12Cd.old", true},
                                         {"backend/user_data/ann.json.tmp-abcdef", true},
                                         {"link.tmp-AAAAAA", true}};
  for (const auto& [name, isKept] : kept) {
    const std::filesystem::path file = device.Folder() / name;
    std::filesystem::create_directories(file.parent_path());
    if (name.starts_with("link")) {
      std::filesystem::create_symlink(elsewhere.Path() / "target", file);
    } else {
      WriteFileAtomically(file, "old");
    }
  }
  device.Restart();
  for (const auto& [name, isKept] : kept) {
    // Looks at the link itself. Following it would report on the target instead.
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(device.Folder() / name)), isKept) << name;
  }
  EXPECT_EQ(ReadFile(elsewhere.Path() / "target"), "kept");
}

TEST(Device, PreferencesSurviveARestartAndFallBackWhenDamaged) {
  LogCapture log;
  TestDevice device;
  device->GetPreferences().SetInt("on", 0);
  device->GetPreferences().SetFloat("volume", 1);
  device->GetPreferences().SetString("name", "별");
  device->GetPreferences().SetInt("gone", 1);
  device->GetPreferences().DeleteKey("gone");
  device.Restart();
  // A stored zero is a value and must win over the fallback of 1.
  EXPECT_EQ(device->GetPreferences().GetInt("on", 1), 0);
  EXPECT_EQ(device->GetPreferences().GetFloat("volume"), 1);
  EXPECT_EQ(device->GetPreferences().GetString("name"), "별");
  // Asking for a text as a number gives the fallback and not an error.
  EXPECT_EQ(device->GetPreferences().GetInt("name", 5), 5);
  EXPECT_FALSE(device->GetPreferences().HasKey("gone"));

  // The file breaks off after a readable pair. The value is not rescued, so "on" falls back to 1,
  // with one warning.
  WriteFileAtomically(device.Folder() / "preferences.json", R"({"on": 0)");
  device.Restart();
  EXPECT_EQ(device->GetPreferences().GetInt("on", 1), 1);
  EXPECT_EQ(log.warnings.size(), 1);
}

TEST(Device, CredentialsAreKeptFromOtherEyes) {
  LogCapture log;
  TestDevice device;
  device->GetCredentials().Set("token", "open sesame");
  device.Restart();
  EXPECT_EQ(device->GetCredentials().Get("token"), "open sesame");
  for (const auto& file : std::filesystem::directory_iterator(device.Folder())) {
    using enum std::filesystem::perms;
    // Each file directly in the folder must be closed to the group and to others, whatever it
    // holds.
    EXPECT_EQ(file.status().permissions() & (group_all | others_all), none);
    EXPECT_THAT(ReadFile(file), Not(HasSubstr("sesame")));
  }

  // Without its key the stored file cannot be read, so the token counts as absent. The next Set
  // has to work all the same and last through a restart.
  std::filesystem::remove(device.Folder() / "credentials.key");
  device.Restart();
  EXPECT_EQ(device->GetCredentials().Get("token"), std::nullopt);
  device->GetCredentials().Set("token", "again");
  device.Restart();
  EXPECT_EQ(device->GetCredentials().Get("token"), "again");
}

// Anything may stand where one of the player's files belongs. None of these holds the start up, and each counts as a
// damaged file of its kind, named in the log: the preferences fall back, the sign-ins are forgotten, and the
// settings refuse the start.
TEST(Device, WhatIsNoPlainFileOfAFittingSizeIsADamagedOne) {
  // Opening a pipe without a writer would block, and /dev/zero never ends, so a plain read would
  // hang the start. The large file is valid JSON, two brackets and a mebibyte of spaces, so only
  // its size can rule it out.
  const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> hostile{
      {"a pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
      {"too large", [](const auto& file) { WriteFileAtomically(file, "{}" + std::string(std::size_t{1} << 20, ' ')); }},
  };
  for (const auto& [kind, make] : hostile) {
    SCOPED_TRACE(kind);
    LogCapture log;
    TestDevice device;
    device->GetPreferences().SetInt("on", 0);
    device->GetCredentials().Set("token", "open sesame");
    for (const char* name : {"preferences.json", "credentials.key", "credentials.dat"}) {
      SCOPED_TRACE(name);
      const std::filesystem::path file = device.Folder() / name;
      // The good content is put back after each round, so that exactly one file is damaged at a
      // time.
      const std::string kept = ReadFile(file);
      std::filesystem::remove(file);
      make(file);
      device.Restart();
      EXPECT_EQ(device->GetPreferences().GetInt("on", 1), name == std::string_view("preferences.json") ? 1 : 0);
      // Losing either the key or the data costs the token, while damaged preferences leave it
      // alone.
      EXPECT_EQ(device->GetCredentials().Get("token"), name == std::string_view("preferences.json")
                                                           ? std::optional<std::string>("open sesame")
                                                           : std::nullopt);
      ASSERT_EQ(log.warnings.size(), 1);
      EXPECT_THAT(log.warnings[0], HasSubstr(file.string()));
      log.warnings.clear();
      // Also removes the folder variant, and removes a link without touching what it points to.
      std::filesystem::remove_all(file);
      WriteFileAtomically(file, kept);
    }
    const TemporaryFolder folder;
    make(folder.Path() / "settings.json");
    EXPECT_THAT(FailureToStart(folder), HasSubstr((folder.Path() / "settings.json").string()));
  }
}

TEST(Device, OnlyWebAndStoreLinksAreOpened) {
  LogCapture log;
  TestDevice device;
  // Between the two accepted links stand a local file, a text that looks like a command line
  // option, and nothing at all.
  for (const char* url : {"https://a.example/", "file:///bin/sh", "--help", "", "market://details?id=a"}) {
    device->GetLinks().Open(url);
  }
  EXPECT_THAT(device->GetLinks().Opened(), testing::ElementsAre("https://a.example/", "market://details?id=a"));
}

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Five bytes leave the last group one short, which the padding sign fills.
  EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
  // Line breaks inside the text are skipped, but any other foreign character, like the asterisk
  // below, is refused.
  EXPECT_EQ(FromBase64("Zm9v\nYmE="), "fooba");
  EXPECT_ANY_THROW(FromBase64("Zm9v*mE="));
}

}  // namespace
}  // namespace scrapline
