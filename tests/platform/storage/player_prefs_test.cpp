#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "harness/temp_data_folder.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

constexpr int64_t kJan2At030405 = 638397614450000000LL;  // 2024-01-02 03:04:05 UTC in ticks

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    DataFolder::SetSyncHook([this](const std::string&) { ++writes; });
  }
  void TearDown() override {
    Log::SetEcho(true);
    SetWallClockOverride(0);
  }
  nlohmann::json StoredFile() const { return nlohmann::json::parse(folder.Read("prefs.json")); }

  test::TempDataFolder folder;
  int writes = 0;
};

TEST_F(PlayerPrefsTest, SavedValuesAreReadByTheNextRunWithTheirTypes) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  PlayerPrefs::SetInt("PP_CLDNX", 7);
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
  PlayerPrefs::SetFloat("PP_Agt", 0.1f);
  PlayerPrefs::SetFloat("tiny", tiny);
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
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
  EXPECT_TRUE(Log::Errors().empty());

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
  for (int run = 0; run < 2; ++run) {
    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key << " run " << run;
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    folder.Restart();
  }
}

TEST_F(PlayerPrefsTest, ReadingAsAnotherTypeGivesTheDefaultAndSettingReplacesTheType) {
  PlayerPrefs::SetFloat("k", 2.5f);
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
  PlayerPrefs::Save();
  folder.Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(DataFolder::Exists("prefs.json"));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::Save();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"prefs.json"})) << "no temporary file is left";
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheValuesForTheNextSave) {
  folder.Write("blocker", "a file where the folder should be");
  DataFolder::SetPath(folder.File("blocker/data"));
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(Log::Errors().empty());

  DataFolder::SetPath(folder.path());
  EXPECT_TRUE(PlayerPrefs::Save());
  folder.Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, TextsThatTheFileCannotHoldAreRefused) {
  PlayerPrefs::SetString("good", "kept");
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

  EXPECT_EQ(PlayerPrefs::GetInt("PP_CLDNX", 5), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::SetInt("k", 1);
  ASSERT_EQ(Log::Errors().size(), 1u) << "reported once";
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
  EXPECT_EQ(folder.Entries().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    TornAndForeign, UnreadablePrefsTest,
    ::testing::Values(
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": {"int": 1}, "b": {"te)",  // torn
        "", "\x00\x00\x00\x00", "not json",                                                          // torn
        R"([1, 2])", R"({"PP_CLDNX": 3})", R"({"format": "blockyard-prefs", "version": 2, "values": {}})",
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": 1}})",
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": {"int": "1"}}})",
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": {"int": 1.5}}})",
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": {"int": 4294967296}}})",
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": {"int": 1, "text": "x"}}})",
        R"({"format": "blockyard-prefs", "version": 1, "values": {"a": {"float": "1.5"}}})"));

TEST_F(PlayerPrefsTest, EachBrokenFileGetsItsOwnName) {
  SetWallClockOverride(kJan2At030405);
  for (int run = 0; run < 3; ++run) {
    folder.Write("prefs.json", "broken " + std::to_string(run));
    folder.Restart();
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
