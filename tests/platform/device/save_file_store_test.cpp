/*
 * Checks that a save sealed with a password outlives restarts, damage, a full disk, racing writers
 * and kills. Save() changes the values in memory and writes them to `save.dat`, while
 * CoinsAfterRestart() opens a second store on the same folder and so sees only what reached the
 * disk. The good save before the last stays in `save.bak`, so a test that saves different amounts
 * can tell by the number which file was loaded. Files that cannot be used are set aside under
 * numbered names, and the tests damage or replace files behind the store's back to bring that
 * about.
 */
#include "platform/device/save_file_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/seconds.h"
#include "platform/device/crypto.h"
#include "platform/device/files.h"
#include "support/log_capture.h"

namespace scrapline {
namespace {

using enum SaveFileStore::LoadResult;

// Given to Load() and Restore() as the check of the contents. It refuses by throwing, both when
// the key is missing and when its value is no number.
void RequireCoins(const nlohmann::json& contents) { contents.at("coins").get<int>(); }

// While it lives, no file can grow: a full disk, even for root.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit falls, because a process without privileges could not raise a lowered
    // hard limit again, as the destructor has to. A longer write to a new file stops at 10 bytes,
    // like one that fills the disk midway.
    const rlimit full{.rlim_cur = 10, .rlim_max = before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    // The limit goes back first: with the old handler in place under the low limit, a write could
    // still end the process.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // As a member initialiser this runs before the constructor's body, so the signal is already
  // ignored when the limit falls. A write past it then returns an error and does not kill the
  // test.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFile : public testing::Test {
 protected:
  void Save(int coins) {
    store.Put("coins", coins);
    store.Write();
  }

  int CoinsAfterRestart() {
    SaveFileStore restarted(folder.Path(), "password");
    restarted.Load(RequireCoins);
    return restarted.Get("coins");
  }

  std::filesystem::path File(const char* name) const { return folder.Path() / name; }

  LogCapture log;
  TemporaryFolder folder;
  SaveFileStore store{folder.Path(), "password"};
};

TEST_F(SaveFile, KeepsWhatWasWrittenAndHidesIt) {
  EXPECT_EQ(store.Load(), NoFile);
  Save(1);
  // This value is never written, so the load below has to drop it and bring back 1 from the file.
  store.Put("coins", 2);
  EXPECT_EQ(store.Load(), Loaded);
  EXPECT_EQ(store.Get("coins"), 1);
  EXPECT_EQ(ReadFile(File("save.dat")).find("coins"), std::string::npos);
  EXPECT_ANY_THROW(store.Get("gems"));
}

TEST_F(SaveFile, ADamagedFileIsSetAsideAndTheBackupLoaded) {
  Save(1);
  const std::string good = ReadFile(File("save.dat"));
  std::string flipped = good;
  flipped.back() ^= 1;
  // The first four fail as files: empty, one byte short, one bit changed, sealed with another
  // password. The last two are sealed properly, and only their contents give them away.
  const std::vector<std::string> damaged{"",
                                         good.substr(0, good.size() - 1),
                                         flipped,
                                         Seal(R"({"coins":2})", "another password"),
                                         Seal(R"({"coins":"two"})", "password"),
                                         Seal("[]", "password")};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    WriteFileAtomically(File("save.bak"), good);
    WriteFileAtomically(File("save.dat"), damaged[i]);
    EXPECT_EQ(store.Load(RequireCoins), LoadedOlder);
    EXPECT_EQ(store.Get("coins"), 1);
    Save(3);
    // Each round sets one more file aside under the next number, so the six files end up as 1 to 6
    // and none replaces an earlier one.
    EXPECT_EQ(ReadFile(folder.Path() / fmt::format("save.dat.unreadable-{}", i + 1)), damaged[i]);
    // The damaged file was not kept as the backup by Save(3), so the backup still holds 1 coin.
    EXPECT_EQ(ReadFile(File("save.bak")), good);
  }
  std::filesystem::remove(File("save.dat"));
  // A file that is merely missing gives LoadedBackup; LoadedOlder above meant that a newer file
  // was there and could not be used.
  EXPECT_EQ(store.Load(RequireCoins), LoadedBackup);
}

// Each read stops at the bound, or at once: none of these holds the load up or fills the memory.
TEST_F(SaveFile, AFileWithoutEndIsBadContents) {
  // A device that never ends, a file one byte over the bound, and a pipe that nobody writes to,
  // where a plain open for reading would block.
  const std::vector<std::function<void(const std::filesystem::path&)>> endless{
      [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
      [](const auto& file) { WriteFileAtomically(file, std::string(SaveFileStore::kMaxFileBytes + 1, 'x')); },
      [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
  };
  Save(1);
  Save(2);
  for (std::size_t i = 0; i < endless.size(); ++i) {
    SCOPED_TRACE(i);
    std::filesystem::remove(File("save.dat"));
    endless[i](File("save.dat"));
    EXPECT_EQ(store.Load(RequireCoins), LoadedOlder);
    // symlink_status() looks at the entry itself, so the first round finds the link that was set
    // aside and not the device behind it.
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::symlink_status(folder.Path() / fmt::format("save.dat.unreadable-{}", i + 1))));
    Save(2);
  }
  std::filesystem::remove(File("save.dat"));
  std::filesystem::create_symlink("/dev/zero", File("save.dat"));
  EXPECT_THAT([&] { store.ReadRaw(); }, testing::Throws<UnfitFile>());
  // The link is still in place here, and the save has to replace it rather than write through it.
  Save(3);
  EXPECT_EQ(CoinsAfterRestart(), 3);
}

// Not even root can open a folder or a loop of links as a file. A file without read permission only stops others.
TEST_F(SaveFile, AFileThatCannotBeOpenedIsNeitherSetAsideNorWrittenOver) {
  const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> unopenable{
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"a loop of links", [](const auto& file) { std::filesystem::create_symlink(file.filename(), file); }},
      {"no permission", [](const auto& file) { std::filesystem::permissions(file, std::filesystem::perms::none); }},
  };
  for (const auto& [kind, makeUnopenable] : unopenable) {
    SCOPED_TRACE(kind);
    // The round before may have left a folder here, which a plain remove() deletes only when it is
    // empty.
    std::filesystem::remove_all(File("save.dat"));
    Save(1);
    Save(2);
    // A file without permission has to stay the real save of 2 coins, which is looked for again at
    // the end of the round. The other kinds need the name free.
    if (std::string_view(kind) != "no permission") {
      std::filesystem::remove(File("save.dat"));
    } else if (geteuid() == 0) {
      continue;  // root reads it all the same
    }
    makeUnopenable(File("save.dat"));
    EXPECT_EQ(store.Load(RequireCoins), Unopenable);
    EXPECT_EQ(store.Get("coins"), 1);
    // Writing is refused while the file is out of reach, since it may hold a newer save than the
    // backup that was loaded.
    EXPECT_THAT([&] { Save(3); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("save.dat")));
    EXPECT_FALSE(store.TakeWriteFailure()) << "the load's result has told of it";
    // Two entries, the unopenable one and the backup: nothing was set aside and no temporary file
    // stayed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    EXPECT_EQ(CoinsAfterRestart(), 1);

    std::filesystem::remove(File("save.bak"));
    EXPECT_EQ(store.Load(RequireCoins), Unopenable);
    EXPECT_FALSE(store.Has("coins"));
    if (std::string_view(kind) == "no permission") {
      std::filesystem::permissions(File("save.dat"), std::filesystem::perms::owner_read);
      // With permission back, the 2 coins are still there, which a write over the file would have
      // lost.
      EXPECT_EQ(CoinsAfterRestart(), 2);
    }
  }
  // With `save.dat` gone, the backup is the last save.
  std::filesystem::remove_all(File("save.dat"));
  std::filesystem::remove(File("save.bak"));
  std::filesystem::create_symlink("save.bak", File("save.bak"));
  EXPECT_EQ(store.Load(RequireCoins), Unopenable);
  EXPECT_ANY_THROW(Save(5));
  // The second try shows that one refused write does not lift the refusal.
  EXPECT_ANY_THROW(Save(6));
  EXPECT_TRUE(std::filesystem::is_symlink(File("save.bak")));

  // Once it is gone, writing goes on.
  std::filesystem::remove(File("save.bak"));
  Save(4);
  EXPECT_EQ(CoinsAfterRestart(), 4);
}

// Both files of one password are set aside by a start with another, which then saves a new player of its own.
TEST_F(SaveFile, ASaveSetAsideComesBackWithItsPasswordNewestFirst) {
  Save(1);
  Save(2);
  SaveFileStore other(folder.Path(), "another password");
  EXPECT_EQ(other.Load(RequireCoins), Unreadable);
  // Two saves, so that the other store fills both `save.dat` and `save.bak`, and neither place
  // holds a file of the first password.
  for (const int coins : {250, 260}) {
    other.Put("coins", coins);
    other.Write();
  }

  EXPECT_EQ(store.Load(RequireCoins), LoadedOlder);
  EXPECT_EQ(store.Get("coins"), 2);
  // It is the file again, even if the game ends before its next save.
  EXPECT_EQ(SaveFileStore(folder.Path(), "password").Load(RequireCoins), Loaded);
  EXPECT_EQ(CoinsAfterRestart(), 2);

  // Nor is the other one lost.
  EXPECT_EQ(other.Load(RequireCoins), LoadedOlder);
  EXPECT_EQ(other.Get("coins"), 260);
}

TEST_F(SaveFile, AFailedWriteIsToldOnceLeavesTheLastSaveAndIsTriedAgain) {
  // In the first round a write fails while there is no backup yet, in the second while there is
  // one.
  for (const int lastGood : {1, 2}) {
    Save(lastGood);
    EXPECT_FALSE(store.TakeWriteFailure());
    {
      const FullDisk full;
      EXPECT_ANY_THROW(Save(10));
      EXPECT_TRUE(store.TakeWriteFailure());
      EXPECT_ANY_THROW(Save(11));
    }
    // The second failure in a row was not reported again: the one report was taken after Save(10).
    EXPECT_FALSE(store.TakeWriteFailure());
    EXPECT_EQ(CoinsAfterRestart(), lastGood);
  }

  // The main thread asks every frame, so it must not wait while a worker holds the file.
  std::promise<void> held;
  std::promise<void> released;
  bool gaveUp = false;
  // The check of the contents runs inside Load(), so waiting in it keeps the store busy. If
  // TakeWriteFailure() waited for the store, the minute would run out and `gaveUp` would tell of
  // it, where an endless wait would hang the test.
  std::thread holding([&] {
    store.Load([&](const nlohmann::json&) {
      held.set_value();
      gaveUp = released.get_future().wait_for(std::chrono::minutes(1)) == std::future_status::timeout;
    });
  });
  held.get_future().wait();
  EXPECT_FALSE(store.TakeWriteFailure());
  released.set_value();
  holding.join();
  EXPECT_FALSE(gaveUp);
}

TEST_F(SaveFile, WithBothFilesDamagedItStartsEmptyAndKeepsThem) {
  WriteFileAtomically(File("save.dat"), "one");
  WriteFileAtomically(File("save.bak"), "two");
  EXPECT_EQ(store.Load(), Unreadable);
  EXPECT_FALSE(store.Has("coins"));
  // Two saves put new files under both names, and the damaged ones must still be found afterwards.
  Save(1);
  Save(2);
  EXPECT_EQ(ReadFile(File("save.dat.unreadable-1")), "one");
  EXPECT_EQ(ReadFile(File("save.bak.unreadable-1")), "two");
}

TEST_F(SaveFile, AFileDamagedWhileRunningDoesNotBecomeTheBackup) {
  Save(1);
  Save(2);
  WriteFileAtomically(File("save.dat"), "junk");
  // No load comes between the damage and this save, so the write itself has to notice the junk.
  // The backup stays at 1 coin.
  Save(3);
  std::filesystem::remove(File("save.dat"));
  EXPECT_EQ(CoinsAfterRestart(), 1);
}

TEST_F(SaveFile, AnOvertakenImageIsDropped) {
  const std::vector<std::function<void()>> overtakers{[&] { Save(2); }, [&] { store.Restore(R"({"coins":2})"); }};
  for (const auto& overtake : overtakers) {
    store.Put("coins", 1);
    const auto image = store.TakeImage();
    // The thread may write before or after the overtaker. Either way 2 must remain: an early image
    // is overwritten and a late one dropped.
    std::thread racing([&] { store.WriteImage(image); });
    overtake();
    racing.join();
    // Writing the image once more makes sure that the late order is tested in each round, however
    // the threads ran.
    store.WriteImage(image);
    EXPECT_EQ(CoinsAfterRestart(), 2);
  }
  const auto image = store.TakeImage();
  store.DeleteFile();
  store.WriteImage(image);
  EXPECT_EQ(store.Load(), NoFile);
}

TEST_F(SaveFile, RestoresTheRawContentOfAnotherDevice) {
  const TemporaryFolder otherFolder;
  SaveFileStore other(otherFolder.Path(), "its own password");
  other.Put("coins", 7);
  other.Write();
  Save(1);
  // The raw content is not bound to the other store's password: after the restore it opens with
  // this store's own.
  store.Restore(other.ReadRaw(), RequireCoins);
  EXPECT_EQ(store.Get("coins"), 7);
  EXPECT_EQ(CoinsAfterRestart(), 7);
}

TEST_F(SaveFile, AFailedRestoreOrWriteChangesNothing) {
  Save(1);
  // Both texts are well-formed and have valid coins, so only the depth of the one and the size of
  // the other can be the reason to refuse them.
  const std::string deep = R"({"coins":2,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  const std::string huge = R"({"coins":2,"x":")" + std::string(SaveFileStore::kMaxFileBytes, 'x') + "\"}";
  for (const std::string& bad : {std::string(), std::string("{"), std::string(R"({"coins":[]})"), deep, huge}) {
    EXPECT_ANY_THROW(store.Restore(bad, RequireCoins));
  }
  {
    const FullDisk full;
    EXPECT_ANY_THROW(store.Restore(R"({"coins":2})"));
    // A restore that cannot reach the disk must not change the values in memory either.
    EXPECT_EQ(store.Get("coins"), 1);
    EXPECT_ANY_THROW(Save(3));
  }
  EXPECT_EQ(CoinsAfterRestart(), 1);
  // The single entry is `save.dat`: the failed writes left neither a temporary file nor a backup.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A kill after the old file was kept, and before the new one was put in place, leaves the backup as a second name of
// the file itself. The next write then keeps nothing else behind.
TEST_F(SaveFile, AWriteAfterOneCutShortLeavesNoOtherFile) {
  Save(1);
  Save(2);
  std::filesystem::remove(File("save.bak"));
  std::filesystem::create_hard_link(File("save.dat"), File("save.bak"));
  Save(3);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::UnorderedElementsAre("save.dat", "save.bak"));
  std::filesystem::remove(File("save.dat"));
  EXPECT_EQ(CoinsAfterRestart(), 2);
}

TEST_F(SaveFile, AProcessKilledWhileSavingLosesNoFinishedSave) {
  int coins = 0;
  Save(coins);
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) Save(++coins);
    // The delay grows from 0 to 4.93 ms over the rounds, so that the kill falls at different
    // points of a save.
    std::this_thread::sleep_for(170us * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const int survived = CoinsAfterRestart();
    // The child counts up in its own memory, and `coins` here is still the last count known to be
    // saved. A lower number would mean that a finished save was lost; an equal one only that the
    // child finished none.
    ASSERT_GE(survived, coins);
    coins = survived;
  }
  EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
}  // namespace scrapline
