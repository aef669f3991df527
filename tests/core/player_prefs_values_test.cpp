/*
 * Runs one set of tests over the integer, boolean and string preference wrappers, then checks how
 * booleans map to stored integers. Each case type says how to plant a value behind the wrapper's
 * back and supplies two different values, A as the default and B as the stored or new one. A sync
 * hook counts the file writes, which shows when a wrapper saves and when it leaves the disk alone.
 */
#include <gtest/gtest.h>

#include "core/player_prefs_values.h"
#include "harness/temp_data_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

// For each wrapper: how its value is planted in the store, and two values that differ.
struct IntCase {
  using Wrapper = PlayerPrefsIntValue;
  static void Plant(const std::string& k, int v) { PlayerPrefs::SetInt(k, v); }
  static int A() { return 3; }
  static int B() { return -8; }
};
struct BoolCase {
  using Wrapper = PlayerPrefsBoolValue;
  // There is no boolean in the store, so the value is planted as the 0 or 1 that the wrapper
  // itself writes.
  static void Plant(const std::string& k, bool v) { PlayerPrefs::SetInt(k, v ? 1 : 0); }
  static bool A() { return true; }
  static bool B() { return false; }
};
struct StringCase {
  using Wrapper = PlayerPrefsStringValue;
  static void Plant(const std::string& k, const std::string& v) { PlayerPrefs::SetString(k, v); }
  static std::string A() { return "Level_3"; }
  // An empty string as the stored value proves that a key holding empty text still wins over the
  // default.
  static std::string B() { return ""; }
};

template <class C>
class PlayerPrefsValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each sync to disk raises the count, so a test can tell a change held in memory from one that
    // was saved.
    DataFolder::SetSyncHook([this](const std::string&) { ++writes; });
  }
  test::TempDataFolder folder;
  int writes = 0;
};
using Cases = ::testing::Types<IntCase, BoolCase, StringCase>;
TYPED_TEST_SUITE(PlayerPrefsValueTest, Cases);

TYPED_TEST(PlayerPrefsValueTest, ReadsTheStoredValueOrTheDefault) {
  typename TypeParam::Wrapper absent("key", TypeParam::A());
  EXPECT_EQ(absent.Value(), TypeParam::A());
  // Planted after the first wrapper was read, so that one sees no key and gives A, while the next
  // finds B.
  TypeParam::Plant("key", TypeParam::B());
  typename TypeParam::Wrapper stored("key", TypeParam::A());
  EXPECT_EQ(stored.Value(), TypeParam::B());
  EXPECT_EQ(stored.key(), "key");
}

TYPED_TEST(PlayerPrefsValueTest, ChangingTheValueStoresAndSavesIt) {
  typename TypeParam::Wrapper value("key", TypeParam::A());
  value.SetValue(TypeParam::B());
  EXPECT_EQ(value.Value(), TypeParam::B());
  // The base class depends on the template parameter, so its members are found only through
  // this->.
  EXPECT_EQ(this->writes, 1);

  this->folder.Restart();
  typename TypeParam::Wrapper next("key", TypeParam::A());
  EXPECT_EQ(next.Value(), TypeParam::B()) << "read back from the saved file";
}

TYPED_TEST(PlayerPrefsValueTest, SettingTheCurrentValueWritesNothing) {
  typename TypeParam::Wrapper fromDefault("absent", TypeParam::A());
  fromDefault.SetValue(TypeParam::A());
  EXPECT_FALSE(PlayerPrefs::HasKey("absent")) << "the default is not written";

  // Planting changes memory alone, so the count stays 0 unless SetValue saves.
  TypeParam::Plant("stored", TypeParam::B());
  typename TypeParam::Wrapper fromStore("stored", TypeParam::A());
  fromStore.SetValue(TypeParam::B());
  EXPECT_EQ(this->writes, 0) << "nothing saved";
  EXPECT_FALSE(DataFolder::Exists(PlayerPrefs::kFileName));
}

TEST(PlayerPrefsBoolValue, StoresZeroOrOneAndReadsAnyNonZeroIntAsTrue) {
  test::TempDataFolder folder;
  PlayerPrefs::SetInt("flag", 2);
  PlayerPrefsBoolValue flag("flag", false);
  EXPECT_TRUE(flag.Value());
  flag.SetValue(false);
  // With -1 as the fallback, a stored 0 cannot be mistaken for a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 0);
  flag.SetValue(true);
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 1);
  EXPECT_TRUE(PlayerPrefsBoolValue("absent", true).Value());
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

}  // namespace
}  // namespace by
