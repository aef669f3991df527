/*
 * Runs PlayerPrefs against a temporary data folder and checks what callers read, what lies on disk
 * and what is logged. A typical test sets values, saves, calls folder.Restart() to drop the values
 * in memory as a new program run would, and reads again. Other tests damage prefs.json first and
 * expect it to be set aside under a dated name, with values coming from the last-good copy or from
 * defaults. The fixture counts file writes through a sync hook, which shows when a save is
 * skipped, batched or preceded by a copy. The log survives Restart, so error counts add up unless
 * a test clears them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "harness/temp_data_folder.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/prefs_file.h"

namespace by {
namespace {

// Pinning the clock to this moment makes the names of set-aside files predictable: they end in
// 20240102-030405.
constexpr int64_t kJan2At030405 = 638397614450000000LL;  // 2024-01-02 03:04:05 UTC in ticks

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    // Counts one for each file written, not for each Save: replacing an existing store adds two,
    // the last-good copy and the store itself.
    DataFolder::SetSyncHook([this](const std::string&) { ++writes; });
  }
  // Echo and clock override are process-wide, so they are put back here rather than left to affect
  // the next test.
  void TearDown() override {
    Log::SetEcho(true);
    SetWallClockOverride(0);
  }
  // Reads the file itself, past PlayerPrefs, so the stored layout can be checked. A missing or
  // broken file makes the parser throw and fails the test.
  nlohmann::json StoredFile() const { return nlohmann::json::parse(folder.Read("prefs.json")); }

  test::TempDataFolder folder;
  int writes = 0;
};

TEST_F(PlayerPrefsTest, SavedValuesAreReadByTheNextRunWithTheirTypes) {
  // The smallest positive float shows up any loss of digits, since it would come back as zero or
  // another value.
  const float tiny = std::numeric_limits<float>::denorm_min();
  PlayerPrefs::SetInt("PP_CLDNX", 7);
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
  PlayerPrefs::SetFloat("PP_Agt", 0.1f);
  PlayerPrefs::SetFloat("tiny", tiny);
  // JSON has no number for NaN or infinity, so these need a stored form of their own; a plain null
  // under "float" is dropped on load.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetFloat("-inf", -std::numeric_limits<float>::infinity());
  PlayerPrefs::SetString("PP_AgtLv", "Level \"1\" \xc3\xa9\n");
  PlayerPrefs::SetString("empty", "");
  ASSERT_TRUE(PlayerPrefs::Save());

  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("PP_CLDNX"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetFloat("PP_Agt"), 0.1f) << "floats come back bit for bit";
  EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), tiny);
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(PlayerPrefs::GetString("PP_AgtLv"), "Level \"1\" \xc3\xa9\n");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  // A stored empty text is a value, so the default must not take its place.
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
  EXPECT_TRUE(Log::Errors().empty());

  // Each entry is an object whose single key names the type, such as {"int": 7}; that is how an
  // int and a float stay apart after a reload. The auto copy outlives the temporary document.
  auto values = StoredFile()["values"];
  EXPECT_TRUE(values["PP_CLDNX"]["int"].is_number_integer()) << values.dump();
  EXPECT_TRUE(values["PP_Agt"].contains("float")) << values.dump();
  EXPECT_TRUE(values["PP_AgtLv"]["text"].is_string()) << values.dump();
}

TEST_F(PlayerPrefsTest, ValuesNotSavedAreLostWithTheRun) {
  PlayerPrefs::SetInt("saved", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("unsaved", 2);
  PlayerPrefs::SetInt("saved", 3);
  PlayerPrefs::DeleteKey("absent");
  EXPECT_EQ(writes, 1) << "setting is not saving";

  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, HasKeyDoesNotDependOnTheValueType) {
  PlayerPrefs::SetInt("i", 0);
  PlayerPrefs::SetFloat("f", 0.0f);
  PlayerPrefs::SetString("s", "");
  PlayerPrefs::Save();
  // The first pass asks the values in memory, the second the ones loaded from the file. Zero and
  // empty values are used because a check on the value instead of the key would miss them.
  for (int run = 0; run < 2; ++run) {
    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key << " run " << run;
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    folder.Restart();
  }
}

TEST_F(PlayerPrefsTest, ReadingAsAnotherTypeGivesTheDefaultAndSettingReplacesTheType) {
  PlayerPrefs::SetFloat("k", 2.5f);
  // No conversion takes place: 2.5 is not cut to 2 but gives the caller's default of -1.
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), 2.5f);
  PlayerPrefs::SetString("k", "text");
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFileOnSave) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::Save();
  folder.Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  // The emptied store must still be written as a file. If prefs.json were removed instead, the
  // next run would restore the last-good copy, which still holds "b".
  PlayerPrefs::Save();
  folder.Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
  // With nothing changed, Save succeeds without creating a file.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(DataFolder::Exists("prefs.json"));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::Save();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"prefs.json"})) << "no temporary file is left";
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheValuesForTheNextSave) {
  // A plain file named "blocker" stands where a parent folder is needed, so the data folder below
  // it cannot be created and the save fails.
  folder.Write("blocker", "a file where the folder should be");
  DataFolder::SetPath(folder.File("blocker/data"));
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(Log::Errors().empty());

  DataFolder::SetPath(folder.path());
  // Nothing is set in between, so the failed Save must have left the change marked as unsaved.
  // Changing the path keeps the values in memory, unlike Restart.
  EXPECT_TRUE(PlayerPrefs::Save());
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, TextsThatTheFileCannotHoldAreRefused) {
  PlayerPrefs::SetString("good", "kept");
  // JSON text has to be UTF-8. Refusing a bad value or key when it is set keeps one text from
  // making each later Save fail; both refusals return false, log one error and store nothing.
  EXPECT_FALSE(PlayerPrefs::SetString("bad", "\xff\xfe"));
  EXPECT_FALSE(PlayerPrefs::SetInt("\xc3", 1));
  EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
  EXPECT_EQ(Log::Errors().size(), 2u);
  ASSERT_TRUE(PlayerPrefs::Save()) << "the store stays writable";
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetString("good"), "kept");
}

// A stored file that is not a whole store of ours: what a crash of another writer or a foreign program
// could leave.
class UnreadablePrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadablePrefsTest, IsReportedOnceSetAsideAndTheGameStartsOnDefaults) {
  const std::string content = GetParam();
  folder.Write("prefs.json", content);
  folder.Write("Save_sc_0_0.dat", "neighbour");
  SetWallClockOverride(kJan2At030405);

  // The store is read on first access, so the file written above is found broken here and not
  // earlier. The later calls work on the empty store and must not report it again.
  EXPECT_EQ(PlayerPrefs::GetInt("PP_CLDNX", 5), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::SetInt("k", 1);
  ASSERT_EQ(Log::Errors().size(), 1u) << "reported once";
  // Searching backwards from position 0 can match only at the start, so this tests a prefix; the
  // parser's own reason follows it.
  EXPECT_EQ(Log::Errors()[0].rfind(
                "The stored preferences could not be read and were set aside as prefs.json.broken-20240102-030405: ", 0),
            0u)
      << Log::Errors()[0];

  auto entries = folder.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], "Save_sc_0_0.dat");
  EXPECT_EQ(entries[1], "prefs.json.broken-20240102-030405");
  EXPECT_EQ(folder.Read(entries[1]), content) << "set aside whole, never deleted";
  EXPECT_EQ(folder.Read("Save_sc_0_0.dat"), "neighbour");

  ASSERT_TRUE(PlayerPrefs::Save());
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
  EXPECT_EQ(Log::Errors().size(), 1u);
  // The neighbour, the set-aside file and the new store. There is no last-good copy, because the
  // broken file had been moved away before this first write.
  EXPECT_EQ(folder.Entries().size(), 3u);
}

// The later values are valid JSON of the wrong shape: a list, an object without the format fields,
// an unknown version, and "values" as a list. They are set aside just like torn text.
INSTANTIATE_TEST_SUITE_P(
    TornAndForeign, UnreadablePrefsTest,
    ::testing::Values(
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": {"int": 1}, "b": {"te)",  // torn
        "", "\x00\x00\x00\x00", "not json",                                                          // torn
        R"([1, 2])", R"({"PP_CLDNX": 3})", R"({"format": "blockyard-prefs", "version": 2, "values": {}})",
        R"({"format": "blockyard-prefs", "version": 1, "values": [1]})"));

// The odd text goes in as raw JSON, so it must parse on its own; otherwise the whole file would be
// broken rather than one entry.
std::string StoreWith(const std::string& odd) {
  return R"({"format": "blockyard-prefs", "version": 1, "values": {"PP_CLDNX": {"int": 7}, "odd": )" + odd +
         R"(, "Fpsfmnk": {"text": "kept"}}})";
}

// One entry that is not a value of ours, among good ones: only that entry goes, and the file stays.
TEST_F(PlayerPrefsTest, AnEntryThatIsNotAValueIsDroppedAloneAndNamed) {
  // The integers lie just outside 32 bits or far beyond, where a plain cast would quietly give a
  // wrong number: 4294967296 would become 0, and -2147483649 would become 2147483647. 1e300 is too
  // large for a float, and an entry with two types has no clear meaning.
  for (const char* odd : {R"({"int": [1, 2]})", R"({"int": 1e10})", R"({"int": 4294967296})", R"({"int": -2147483649})",
                          R"({"int": 18446744073709551615})", R"({"int": "1"})", R"({"int": 1.5})",
                          R"({"int": 1, "text": "x"})", R"({"float": "1.5"})", R"({"float": 1e300})", R"({"float": null})",
                          R"({"text": 3})", R"({"bytes": "AA=="})", "1", "null", "[]", "{}"}) {
    folder.Write("prefs.json", StoreWith(odd));
    folder.Restart();
    // Restart keeps the log, so it is cleared for each value to count one line per case.
    Log::Clear();
    EXPECT_EQ(PlayerPrefs::GetInt("PP_CLDNX"), 7) << odd;
    EXPECT_EQ(PlayerPrefs::GetString("Fpsfmnk"), "kept") << odd;
    EXPECT_FALSE(PlayerPrefs::HasKey("odd")) << odd;
    ASSERT_EQ(Log::Errors().size(), 1u) << odd;
    EXPECT_EQ(Log::Errors()[0], "A stored preference was dropped from prefs.json: \"odd\" (not an int, float or text)");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"prefs.json"})) << odd << ": nothing set aside";
  }
}

// What a broken file leaves: the version before the last replace, kept as the last-good copy.
struct Breakage {
  // Also serves as the end of the test's name, where spaces and punctuation are not allowed.
  const char* name;
  // Called after two saves and before the restart, so both prefs.json and its last-good copy exist
  // by then.
  std::function<void(test::TempDataFolder&)> apply;
  const char* reason;  // the start of what the log line says
};

// Nested(3) is "[[[]]]", which is valid JSON. At 60000 levels it takes 120000 bytes, well below
// the size limit, so the depth limit alone must refuse it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class BrokenStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenStoreTest, FallsBackToTheLastGoodCopyWithOneLogLine) {
  SetWallClockOverride(kJan2At030405);
  PlayerPrefs::SetInt("PP_CLDNX", 4);
  PlayerPrefs::SetInt("Fpsfmnk", 900);
  PlayerPrefs::SetInt("PP_SS-N", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(DataFolder::Exists("prefs.json.last-good")) << "nothing to keep before the first write";
  // The second save first keeps the version with 4 as the last-good copy, then replaces the store
  // with 5. After the damage 4 must come back: one step is lost, not everything.
  PlayerPrefs::SetInt("PP_CLDNX", 5);
  ASSERT_TRUE(PlayerPrefs::Save());
  std::string previous = folder.Read("prefs.json.last-good");
  EXPECT_NE(previous.find("900"), std::string::npos) << "written before the replace";

  GetParam().apply(folder);
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("PP_CLDNX"), 4) << "the version before the last replace";
  EXPECT_EQ(PlayerPrefs::GetInt("Fpsfmnk"), 900);
  EXPECT_TRUE(PlayerPrefs::HasKey("PP_SS-N"));
  ASSERT_EQ(Log::Errors().size(), 1u) << testing::PrintToString(Log::Errors());
  const std::string expected = "The stored preferences could not be read and were set aside as "
                               "prefs.json.broken-20240102-030405: " + std::string(GetParam().reason);
  EXPECT_EQ(Log::Errors()[0].rfind(expected, 0), 0u) << Log::Errors()[0];
  EXPECT_NE(Log::Errors()[0].find("the last good copy prefs.json.last-good is used"), std::string::npos);

  // No value was set since the restart, yet the store must be written because prefs.json was moved
  // away. The unchanged error count below proves that it was: a missing store would log another
  // line.
  ASSERT_TRUE(PlayerPrefs::Save()) << "the store is written again from the copy";
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Fpsfmnk"), 900);
  EXPECT_EQ(Log::Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Store, BrokenStoreTest,
    ::testing::Values(
        Breakage{"Garbage", [](auto& f) { f.Write("prefs.json", "\x13\x37 garbage"); }, "[json.exception.parse_error"},
        Breakage{"Torn", [](auto& f) { f.Write("prefs.json", f.Read("prefs.json").substr(0, 40)); },
                 "[json.exception.parse_error"},
        Breakage{"Folder",
                 [](auto& f) {
                   // A folder cannot take the name while the file still has it, so the file goes
                   // first.
                   std::filesystem::remove(f.File("prefs.json"));
                   std::filesystem::create_directory(f.File("prefs.json"));
                 },
                 "not a file"},
        Breakage{"TooDeep", [](auto& f) { f.Write("prefs.json", Nested(60000)); }, "nested deeper than 64 levels"},
        Breakage{"TooLarge",
                 [](auto& f) {
                   // The text alone reaches kMaxBytes and the JSON around it pushes the file over.
                   // It is well formed otherwise, so only its size can be the reason.
                   f.Write("prefs.json", R"({"format": "blockyard-prefs", "version": 1, "values": {"big": {"text": ")" +
                                             std::string(PrefsFile::kMaxBytes, 'x') + "\"}}}");
                 },
                 "larger than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, AMissingStoreComesBackFromTheLastGoodCopy) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::Save();
  std::filesystem::remove(folder.File("prefs.json"));
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  // With no file to set aside, the message has its own wording. A folder with neither store nor
  // copy is a plain first run and logs nothing.
  EXPECT_EQ(Log::Errors(), (std::vector<std::string>{
                               "The stored preferences are missing; the last good copy prefs.json.last-good is used"}));
}

TEST_F(PlayerPrefsTest, ABrokenStoreWithoutAGoodCopyStartsEmptyAndSaysSo) {
  folder.Write("prefs.json", Nested(60000));
  folder.Write("prefs.json.last-good", "torn");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // Both failures share one log line, so the reader sees at once that no values could be
  // recovered.
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_NE(Log::Errors()[0].find("nested deeper than 64 levels; the last good copy cannot be read either"),
            std::string::npos)
      << Log::Errors()[0];
  EXPECT_EQ(folder.Read("prefs.json.last-good"), "torn") << "kept for whoever looks";
}

TEST_F(PlayerPrefsTest, SettingTheValueAKeyHoldsWritesNothing) {
  PlayerPrefs::SetInt("PP_SS-N", 1);
  // NaN differs from itself under ==, so a plain comparison would see a change on each call and
  // write the file each time.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetString("s", "x");
  PlayerPrefs::Save();
  folder.Restart();
  writes = 0;
  for (int save = 0; save < 5; ++save) {
    PlayerPrefs::SetInt("PP_SS-N", 1);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("s", "x");
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  EXPECT_EQ(writes, 0);
  PlayerPrefs::SetFloat("PP_SS-N", 1.0f);  // another type is another value
  PlayerPrefs::Save();
  EXPECT_EQ(writes, 2) << "the last-good copy, then the store";
}

TEST_F(PlayerPrefsTest, ABatchMakesItsSavesAsOneWriteWhenTheOutermostEnds) {
  {
    PlayerPrefs::Batch outer;
    PlayerPrefs::SetInt("Fpsfmnk", 100);
    // Inside a batch Save returns true although nothing is on disk yet; the write comes when the
    // outermost batch ends.
    EXPECT_TRUE(PlayerPrefs::Save());
    {
      PlayerPrefs::Batch inner;
      PlayerPrefs::SetInt("PP_CLDNX", 1);
      PlayerPrefs::Save();
    }
    // The inner batch has ended and its save was requested, but the outer one is still open, so
    // nothing may be written.
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(DataFolder::Exists("prefs.json"));
  }
  EXPECT_EQ(writes, 1);
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Fpsfmnk"), 100);
  EXPECT_EQ(PlayerPrefs::GetInt("PP_CLDNX"), 1);
  { PlayerPrefs::Batch unused; }
  EXPECT_EQ(writes, 1) << "a batch without a save writes nothing";
}

TEST_F(PlayerPrefsTest, EachBrokenFileGetsItsOwnName) {
  // With the clock standing still, all three files would get the same name. A counter from -2
  // upwards keeps a later one from overwriting an earlier one.
  SetWallClockOverride(kJan2At030405);
  for (int run = 0; run < 3; ++run) {
    folder.Write("prefs.json", "broken " + std::to_string(run));
    folder.Restart();
    // The answer does not matter; the call makes the store load, which sets the broken file aside
    // and frees its name for the next round.
    PlayerPrefs::HasKey("x");
  }
  auto entries = folder.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], "prefs.json.broken-20240102-030405");
  EXPECT_EQ(entries[1], "prefs.json.broken-20240102-030405-2");
  EXPECT_EQ(entries[2], "prefs.json.broken-20240102-030405-3");
  EXPECT_EQ(folder.Read(entries[2]), "broken 2");
  EXPECT_EQ(Log::Errors().size(), 3u);
}

}  // namespace
}  // namespace by
