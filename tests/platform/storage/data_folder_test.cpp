/*
 * Checks the storage layer that resolves names against one data folder, answers questions about
 * its files and replaces them through a temporary file and a rename, so that a failed or killed
 * write leaves the old content. The fixture gives each test a folder of its own and records the
 * paths handed to the sync hook, which shows what reached the sync step. Failures are provoked by
 * real obstacles, such as a file where a folder is needed or a file size limit, and by a rename
 * fault that hits the nth rename.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "harness/temp_data_folder.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/data_folder.h"

namespace by {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    // The paths are kept in order, so a test can compare the whole list and notice a missing sync
    // as well as an extra one.
    DataFolder::SetSyncHook([this](const std::string& p) { synced.push_back(p); });
  }
  void TearDown() override { Log::SetEcho(true); }

  test::TempDataFolder folder;
  std::vector<std::string> synced;
};

// Sets or clears an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may no longer be valid after the
    // setenv or unsetenv that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty old_ means the variable did not exist, so it is removed again; setting it to an empty
  // text would be a different state.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(DataFolderTest, FolderComesFromTheSetPathThenXdgDataHomeThenHome) {
  EXPECT_EQ(DataFolder::Path(), folder.path());
  EXPECT_EQ(DataFolder::Resolve("prefs.json"), folder.File("prefs.json"));
  EXPECT_EQ(DataFolder::Resolve("/elsewhere/x.dat"), "/elsewhere/x.dat");

  // An empty path drops the one the fixture had set, and the environment decides from here on.
  DataFolder::SetPath("");
  {
    ScopedEnv xdg("XDG_DATA_HOME", (folder.path() + "/xdg").c_str());
    EXPECT_EQ(DataFolder::Path(), folder.path() + "/xdg/blockyard");
    EXPECT_TRUE(fs::is_directory(folder.path() + "/xdg/blockyard")) << "created on demand";
  }
  ScopedEnv home("HOME", (folder.path() + "/home").c_str());
  // Unset, empty and relative values are all passed over in favour of HOME. The cast gives the
  // list one element type, which a bare nullptr beside string literals would not.
  for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/ignored"}) {
    ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
    EXPECT_EQ(DataFolder::Path(), folder.path() + "/home/.local/share/blockyard") << (xdgValue ? xdgValue : "unset");
  }
  EXPECT_TRUE(fs::is_directory(folder.path() + "/home/.local/share/blockyard"));
}

TEST_F(DataFolderTest, RelativeSetPathIsFixedAgainstTheStartingFolder) {
  fs::path cwd = fs::current_path();
  fs::current_path(folder.path());
  DataFolder::SetPath("rel/data");
  // The process moves back before the path is asked for. A path resolved only at that point would
  // lie under the old working folder, so SetPath itself has to make it absolute.
  fs::current_path(cwd);
  EXPECT_EQ(DataFolder::Path(), folder.path() + "/rel/data");
}

TEST_F(DataFolderTest, FileQueriesAnswerForPresentAndMissingFiles) {
  // The length is passed because the text holds a zero byte; without it the string would end after
  // "ab" and the length would be 2 instead of 4.
  folder.Write("Save_sc_0_1.dat", std::string("ab\0c", 4));
  EXPECT_TRUE(DataFolder::Exists("Save_sc_0_1.dat"));
  EXPECT_TRUE(DataFolder::Exists(folder.File("Save_sc_0_1.dat")));
  EXPECT_EQ(DataFolder::Length("Save_sc_0_1.dat"), 4);
  EXPECT_EQ(DataFolder::ReadAllBytes("Save_sc_0_1.dat"), (std::vector<uint8_t>{'a', 'b', 0, 'c'}));

  fs::create_directory(folder.File("sub"));
  // A folder is treated like a missing file by each of these calls, down to Delete, which refuses
  // it.
  for (const char* missing : {"Save_sc_0_2.dat", "sub"}) {
    EXPECT_FALSE(DataFolder::Exists(missing)) << missing;
    EXPECT_FALSE(DataFolder::Length(missing)) << missing;
    EXPECT_FALSE(DataFolder::LastWriteTicks(missing)) << missing;
    EXPECT_FALSE(DataFolder::ReadAllBytes(missing)) << missing;
    EXPECT_FALSE(DataFolder::Delete(missing)) << missing;
  }
  folder.Write("a.txt", "");
  // The result is an optional: an empty file answers 0, while a missing one gives no value.
  EXPECT_EQ(DataFolder::Length("a.txt"), 0);
  // The names come in byte order, in which capitals precede small letters.
  EXPECT_EQ(DataFolder::List(), (std::vector<std::string>{"Save_sc_0_1.dat", "a.txt"})) << "files only";

  EXPECT_TRUE(DataFolder::Delete("a.txt"));
  EXPECT_FALSE(fs::exists(folder.File("a.txt")));
  // Only the delete that succeeded is synced; the refused ones above leave no entry.
  EXPECT_EQ(synced, (std::vector<std::string>{folder.File("a.txt")}));
}

TEST_F(DataFolderTest, LastWriteTimeKeepsFractionsOfASecond) {
  folder.Write("a.dat", "x");
  auto now = UtcNowTicks();
  auto written = DataFolder::LastWriteTicks("a.dat");
  ASSERT_TRUE(written);
  // Ten million ticks make a second, so the margin is five seconds either way.
  EXPECT_LT(std::llabs(*written - now), 5 * 10000000LL) << "in UTC ticks, near the wall clock";

  const int64_t stamp = 638400000001234567LL;  // a time in 2024 with 0.1234567 s past the second
  ASSERT_TRUE(DataFolder::SetLastWriteTicks("a.dat", stamp));
  EXPECT_EQ(DataFolder::LastWriteTicks("a.dat"), stamp);
  // The two stamps lie at 123456.7 and 123456.8 microseconds past the second, so a file time cut
  // to whole microseconds would make them equal.
  ASSERT_TRUE(DataFolder::SetLastWriteTicks("a.dat", stamp + 1));
  EXPECT_GT(*DataFolder::LastWriteTicks("a.dat"), stamp) << "one tick apart still orders";
}

TEST_F(DataFolderTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
  // The old text is longer than the new one, so overwriting in place without cutting the file
  // would give "new content that is longer".
  folder.Write("Save_sc_0_0.dat", "old content that is longer");
  ASSERT_TRUE(DataFolder::WriteFileAtomic("Save_sc_0_0.dat", std::string_view("new")));
  ASSERT_TRUE(DataFolder::WriteFileAtomic(folder.File("fresh.dat"), std::vector<uint8_t>{1, 2, 3}));

  EXPECT_EQ(folder.Read("Save_sc_0_0.dat"), "new");
  EXPECT_EQ(folder.Read("fresh.dat"), std::string("\1\2\3"));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save_sc_0_0.dat", "fresh.dat"}));
  EXPECT_EQ(synced, (std::vector<std::string>{folder.File("Save_sc_0_0.dat"), folder.File("fresh.dat")}));
  EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(DataFolderTest, FailedAtomicWriteKeepsTheTargetLogsAndDoesNotSync) {
  fs::create_directory(folder.File("taken"));  // a folder where the file should go: rename must fail
  folder.Write("taken/keep.txt", "kept");
  EXPECT_FALSE(DataFolder::WriteFileAtomic("taken", std::string_view("data")));
  // Only the data folder itself is created on demand; a missing folder below it makes the write
  // fail.
  EXPECT_FALSE(DataFolder::WriteFileAtomic("missing/x.dat", std::string_view("data")));

  EXPECT_EQ(folder.Read("taken/keep.txt"), "kept");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"taken"})) << "temporary files are removed";
  EXPECT_TRUE(synced.empty());
  auto errors = Log::Errors();
  ASSERT_EQ(errors.size(), 2u);
  // Only the start is compared, since the reason in the brackets is worded by the system.
  EXPECT_EQ(errors[0].rfind("The file could not be written: " + folder.File("taken") + " (", 0), 0u) << errors[0];
}

// The last-good copy of the preferences is a second link to the file being replaced.
TEST_F(DataFolderTest, KeepAsKeepsTheFileAsItStandsThroughTheNextReplace) {
  folder.Write("prefs.json", "first");
  ASSERT_EQ(DataFolder::KeepAs("prefs.json", "prefs.json.last-good"), DataFolder::Kept::Linked);
  // The rename puts a new file under prefs.json while the other name still holds the old one.
  // Writing in place would change the content under both names.
  ASSERT_TRUE(DataFolder::WriteFileAtomic("prefs.json", std::string_view("second")));
  EXPECT_EQ(folder.Read("prefs.json.last-good"), "first");
  EXPECT_EQ(folder.Read("prefs.json"), "second");

  // A replace that failed leaves both names on one file: kept again, with no temporary link left over.
  ASSERT_EQ(DataFolder::KeepAs("prefs.json", "prefs.json.last-good"), DataFolder::Kept::Linked);
  // Both names already belong to one file here. POSIX rename does nothing when source and target
  // are links to the same file, so the temporary link would survive unless it is removed
  // separately.
  ASSERT_EQ(DataFolder::KeepAs("prefs.json", "prefs.json.last-good"), DataFolder::Kept::Linked);
  EXPECT_EQ(folder.Read("prefs.json.last-good"), "second");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"prefs.json", "prefs.json.last-good"}));

  // A missing source is an ordinary answer: no copy appears and nothing is logged.
  EXPECT_EQ(DataFolder::KeepAs("gone.json", "gone.json.last-good"), DataFolder::Kept::CannotLink);
  EXPECT_FALSE(DataFolder::Occupied("gone.json.last-good"));
  EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(DataFolderTest, KeepAsWhoseRenameFailsLeavesTheOldCopyAndLogs) {
  folder.Write("prefs.json", "new");
  folder.Write("prefs.json.last-good", "old");
  // The count of 1 makes the very next rename fail, which is the step that would put the new link
  // in place of the old copy.
  DataFolder::SetRenameFault(DataFolder::Fault::Fail, 1);
  EXPECT_EQ(DataFolder::KeepAs("prefs.json", "prefs.json.last-good"), DataFolder::Kept::Failed);
  DataFolder::SetRenameFault(DataFolder::Fault::None, 0);
  EXPECT_EQ(folder.Read("prefs.json.last-good"), "old");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"prefs.json", "prefs.json.last-good"}));
  EXPECT_TRUE(DataFolder::WritesFailing());
  ASSERT_EQ(Log::Errors().size(), 1u);
}

// A write that fails half-way (here: the file size limit) must not touch the old file.
TEST_F(DataFolderTest, WriteFailingHalfWayLeavesTheOldFileWhole) {
  folder.Write("Save_sc_1_0.dat", "old");
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write call returns an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, because an ordinary process may raise it again up to the hard
  // limit.
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  bool written = DataFolder::WriteFileAtomic("Save_sc_1_0.dat", std::string(4096, 'n'));
  // The limit applies to every file the process writes, so it is lifted before the expectations,
  // which may print to a redirected output.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(folder.Read("Save_sc_1_0.dat"), "old");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save_sc_1_0.dat"}));
  EXPECT_TRUE(synced.empty());
}

TEST_F(DataFolderTest, RenameNeverReplacesAnExistingFile) {
  folder.Write("a", "A");
  folder.Write("b", "B");
  // A plain POSIX rename would silently replace b, so the existing target has to be refused
  // explicitly.
  EXPECT_FALSE(DataFolder::Rename("a", "b"));
  EXPECT_EQ(folder.Read("b"), "B");
  EXPECT_TRUE(DataFolder::Rename("a", "c"));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(folder.Read("c"), "A");
  EXPECT_EQ(synced, (std::vector<std::string>{folder.File("c")}));
}

// A full disk or a read-only folder fails every write: the reason is logged once until a write gets
// through, and the folder says meanwhile that progress is not being saved.
TEST_F(DataFolderTest, AFailingWriteIsLoggedOncePerReasonUntilAWriteSucceeds) {
  folder.Write("blocker", "a file where the folder should be");
  // A file named blocker is in the way, so the folder below it cannot be created.
  DataFolder::SetPath(folder.File("blocker/data"));
  Log::Clear();
  for (int save = 0; save < 5; ++save) EXPECT_FALSE(DataFolder::WriteFileAtomic("prefs.json", std::string_view("{}")));
  EXPECT_TRUE(DataFolder::WritesFailing());
  // Each of the five writes meets both obstacles, yet each reason is logged once, which gives 2
  // errors and not 10.
  EXPECT_EQ(Log::Errors().size(), 2u) << "the folder's creation, then the write: " << testing::PrintToString(Log::Errors());

  DataFolder::SetPath(folder.path());
  DataFolder::SetRenameFault(DataFolder::Fault::Fail, 1);
  EXPECT_FALSE(DataFolder::WriteFileAtomic("prefs.json", std::string_view("{}")));
  ASSERT_EQ(Log::Errors().size(), 3u) << "another reason is logged";
  EXPECT_NE(Log::Errors()[2].find("No space left on device"), std::string::npos) << Log::Errors()[2];
  EXPECT_TRUE(DataFolder::WritesFailing());

  // The fault was spent on one rename, so this write succeeds without the fault being cleared
  // first.
  EXPECT_TRUE(DataFolder::WriteFileAtomic("prefs.json", std::string_view("{}")));
  EXPECT_FALSE(DataFolder::WritesFailing());
  DataFolder::SetRenameFault(DataFolder::Fault::Fail, 1);
  EXPECT_FALSE(DataFolder::WriteFileAtomic("prefs.json", std::string_view("[]")));
  // The count is 2 from the blocked folder, 1 from the first rename fault and 1 from the second.
  EXPECT_EQ(Log::Errors().size(), 4u) << "after a success the same reason is news again";
  EXPECT_EQ(folder.Read("prefs.json"), "{}");
}

TEST_F(DataFolderTest, AKillAtTheNthRenameLeavesTheFilesBeforeItAndTheOldOnes) {
  folder.Write("b.dat", "old b");
  // The block runs in a child process, so the kill spares the test and the parent can inspect the
  // files. The rename of a.dat is the first and passes; that of b.dat is the second and kills, so
  // c.dat is not reached. Getting as far as exit would fail the expectation.
  EXPECT_EXIT(
      {
        DataFolder::SetRenameFault(DataFolder::Fault::Kill, 2);
        DataFolder::WriteFileAtomic("a.dat", std::string_view("new a"));
        DataFolder::WriteFileAtomic("b.dat", std::string_view("new b"));
        DataFolder::WriteFileAtomic("c.dat", std::string_view("new c"));
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(folder.Read("a.dat"), "new a");
  EXPECT_EQ(folder.Read("b.dat"), "old b");
  EXPECT_FALSE(fs::exists(folder.File("c.dat")));
  auto entries = folder.Entries();
  ASSERT_EQ(entries.size(), 3u) << "the killed write's temporary file stays";
  // A dot sorts before the letters, so the temporary file comes ahead of a.dat and b.dat.
  EXPECT_EQ(entries[0].rfind(".b.dat.tmp-", 0), 0u) << entries[0];
}

// Only files of the temporary shape whose writer is gone; a writer still running keeps its file.
TEST_F(DataFolderTest, StaleTemporaryFilesAreRemovedAtStart) {
  // The child ends at once and is reaped by waitpid, which leaves a process number whose owner is
  // gone. Without the wait it would remain as a zombie, and its number would still be in use.
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string mine = std::to_string(getpid()), gone = std::to_string(dead);
  // The shape is a dot, the target's name, ".tmp-", the writer's process number and a counter.
  // Files under this process's own number count as stale too, since they can only come from an
  // earlier process that had the same number.
  std::vector<std::string> stale = {".Save_sc_0_1.dat.tmp-" + gone + "-3", ".prefs.json.tmp-" + gone + "-0",
                                    ".prefs.json.tmp-" + mine + "-7"};
  // Process 1 is still running; the others lack the leading dot, the counter, a numeric counter or
  // the whole shape.
  std::vector<std::string> kept = {".prefs.json.tmp-1-2", "Save_sc_0_0.dat", "x.tmp-" + gone + "-1",
                                   ".prefs.json.tmp-" + gone, ".a.tmp-" + gone + "-x", ".hidden"};
  for (auto& name : stale) folder.Write(name, "torn");
  for (auto& name : kept) folder.Write(name, "keep");
  EXPECT_EQ(DataFolder::RemoveStaleTemporaries(), 3);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(folder.Entries(), kept);
}

}  // namespace
}  // namespace by
