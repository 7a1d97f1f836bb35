/*
 * Puts the preferences store through kills, damaged files, full disks and read-only folders, and
 * opens it again to see what survived. Whatever would end or restrict the test process itself
 * happens in a forked child, which reports back through the file or its exit status. The last test
 * checks the folder lock, which needs no store.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/system/folder_lock.h"
#include "platform/desktop/system/sqlite_preferences.h"
#include "support/files/temporary_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

class StoredPreferences : public testing::Test {
 protected:
  SqlitePreferences Open() { return {file, log}; }

  void StoreCoins(int coins) {
    auto preferences = Open();
    preferences.SetInt("coins", coins);
    preferences.Commit();
  }

  // The exit status of `work`, run in a process of its own.
  static int InChild(const std::function<int()>& work) {
    const pid_t child = fork();
    // _exit skips the exit handlers and static destructors that the child inherited from the test
    // process.
    if (child == 0) _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    // This is waitpid's raw status, so callers take the returned number out with WEXITSTATUS,
    // which holds only 0 to 255.
    return status;
  }

  TemporaryFolder folder;
  fs::path file = folder.Path() / "preferences.db";
  MemoryLog log;
};

TEST_F(StoredPreferences, AKilledGameKeepsItsCommittedFramesAndNothingOfTheLast) {
  // The length is given because the text has a zero byte in it, at which a plain literal would
  // end. The quote would break a statement put together from strings.
  const std::string awkward("12\0'); DROP", 11);
  InChild([&] {
    auto preferences = Open();
    preferences.SetInt("coins", -5);
    preferences.SetString("text", awkward);
    preferences.SetString("gone", "soon");
    preferences.Commit();
    preferences.DeleteKey("gone");
    preferences.Commit();
    // This change is saved but not committed, so -5 must still be there afterwards. SIGKILL lets
    // no destructor run that could write it.
    preferences.SetInt("coins", 99);
    preferences.Save();
    return raise(SIGKILL);
  });
  EXPECT_EQ(Open().All(), (Preferences::Entries{{"coins", -5}, {"text", awkward}}));
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideAndTheGameStartsFresh) {
  StoreCoins(1);
  // Opening for both in and out keeps the contents, so only the second 4096 bytes are spoilt and
  // the start of the file stays valid. The ofstream further down empties the file first instead.
  std::fstream(file, std::ios::in | std::ios::out).seekp(4096) << std::string(4096, '?');
  EXPECT_FALSE(Open().HasKey("coins"));
  std::ofstream(file) << "no database at all";
  StoreCoins(2);
  EXPECT_EQ(Open().GetInt("coins"), 2);
  EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
  EXPECT_TRUE(fs::exists(file.string() + ".damaged-2"));
}

TEST_F(StoredPreferences, AFileDamagedOrRemovedWhileInUseIsWrittenAgainFromMemory) {
  const std::vector<std::pair<const char*, std::function<void()>>> damages{
      {"truncated", [&] { fs::resize_file(file, 0); }},
      {"overwritten", [&] { std::ofstream(file) << "no database at all"; }},
      {"removed", [&] { fs::remove(file); }},
  };
  for (const auto& [damage, inflict] : damages) {
    // The folder is emptied for each kind of damage, so nothing set aside by the last one is left.
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    {
      auto preferences = Open();
      preferences.SetString("game", std::string(100'000, 'g'));
      preferences.SetInt("coins", 5);
      preferences.Commit();
      preferences.Save();
      preferences.Commit();
      inflict();
      preferences.SetInt("level", 3);
      preferences.Commit();
      preferences.Save();
      preferences.Commit();
      // And once more where only quitting is left to write.
      inflict();
    }
    // The store above has gone out of scope by now, and its destructor was the last chance to
    // write after the second damage.
    const auto again = Open();
    EXPECT_EQ(again.GetInt("coins"), 5) << damage;
    EXPECT_EQ(again.GetInt("level"), 3) << damage;
    EXPECT_EQ(again.GetString("game").size(), 100'000) << damage;
  }
}

TEST_F(StoredPreferences, AFullDiskIsLoggedOnceAndTheChangesAreWrittenWhenThereIsRoom) {
  const int status = InChild([&] {
    auto preferences = Open();
    // Exceeding the file size limit would end the process by this signal; ignored, it turns into a
    // failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to 65,536 bytes, so the child may raise it again without
    // privileges. The 200,000 characters cannot fit until then.
    rlimit limit{64 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    preferences.SetString("large", std::string(200'000, 'x'));
    for (int coins = 1; coins <= 3; ++coins) {
      // The commits for 1 and 2 meet the limit and the one for 3 does not, yet the message may be
      // logged only once.
      if (coins == 3) setrlimit(RLIMIT_FSIZE, &(limit = {RLIM_INFINITY, RLIM_INFINITY}));
      preferences.SetInt("coins", coins);
      preferences.Commit();
    }
    // The child's log is a copy that the parent never sees, so the count travels as the exit
    // status.
    return log.Count("cannot be saved");
  });
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Open().GetInt("coins"), 3);
  EXPECT_EQ(Open().GetString("large").size(), 200'000);
}

TEST_F(StoredPreferences, AWriteRefusedForWantOfSpaceLandsLaterWithoutAnotherChange) {
  InChild([&] {
    auto preferences = Open();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    preferences.SetString("large", std::string(200'000, 'x'));
    preferences.Commit();
    setrlimit(RLIMIT_FSIZE, &(limit = {RLIM_INFINITY, RLIM_INFINITY}));
    // Nothing is set between these commits, so Commit itself has to try the refused write again.
    // The kill afterwards rules out a write on closing.
    for (int frame = 0; frame < 60; ++frame) preferences.Commit();
    return raise(SIGKILL);
  });
  EXPECT_EQ(Open().GetString("large").size(), 200'000);
}

TEST_F(StoredPreferences, AReadOnlyFolderStillGivesItsProgress) {
  constexpr uid_t kNobody = 65534;
  StoreCoins(7);
  fs::permissions(file, fs::perms(0444));
  fs::permissions(folder.Path(), fs::perms(0555));
  const int status = InChild([&] {
    // Permission bits do not hold root back, so a child running as root takes another user first.
    // Should that fail, its 0 fails the test.
    if (geteuid() == 0 && setuid(kNobody) != 0) return 0;
    auto preferences = Open();
    preferences.SetInt("coins", preferences.GetInt("coins") + 1);
    preferences.Commit();
    return log.Contains("be saved") ? preferences.GetInt("coins") : 0;
  });
  // The folder needs its write permission back before anything in it can be deleted.
  fs::permissions(folder.Path(), fs::perms::owner_all);
  // 7 was read from the file and 1 added in memory; 8 also proves that the failure was logged.
  EXPECT_EQ(WEXITSTATUS(status), 8);
}

TEST_F(StoredPreferences, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
  // Held in an optional so that reset can release the lock in the middle of the test.
  std::optional<FolderLock> first(std::in_place, folder.Path() / "new");
  EXPECT_THROW(FolderLock(folder.Path() / "new"), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(FolderLock(folder.Path() / "new"));
}

}  // namespace
}  // namespace tarnwick
