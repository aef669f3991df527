/*
 * Checks the storing of byte arrays in the player preferences as Base64 text, and what reading
 * gives when the text is absent or damaged. Writing changes just the preferences in memory; a
 * separate Save puts them in the file.
 */
#include <gtest/gtest.h>

#include "core/player_prefs_extensions.h"
#include "harness/temp_data_folder.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

class PlayerPrefsExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    // The echo switch is shared by the whole test program, so TearDown has to turn it back on.
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
  test::TempDataFolder folder;
};

TEST_F(PlayerPrefsExtensionsTest, EmptyArrayIsRefusedAndStoresNothing) {
  PlayerPrefs::SetString("PP_qsaLevel_1", "AQI=");
  EXPECT_FALSE(PlayerPrefsExtensions::SetBytesArray("PP_qsaLevel_1", {}));
  EXPECT_EQ(Log::Errors(), (std::vector<std::string>{"The bytes array cannot have 0 entries when setting PP_qsaLevel_1"}));
  EXPECT_EQ(PlayerPrefs::GetString("PP_qsaLevel_1"), "AQI=") << "the earlier value stays";
  EXPECT_FALSE(PlayerPrefsExtensions::SetBytesArray("PP_qsaLevel_2", {}));
  EXPECT_FALSE(PlayerPrefs::HasKey("PP_qsaLevel_2"));
}

TEST_F(PlayerPrefsExtensionsTest, BytesAreStoredAsStandardBase64AndReadBack) {
  // The bytes 00 fb ff give the six-bit groups 0, 15, 47 and 63, written APv/. The slash shows the
  // standard alphabet, since the URL-safe one has an underscore there, and the two bytes left over
  // need one = of padding.
  const std::vector<uint8_t> bytes = {0x00, 0xfb, 0xff, 0x10, 0x80};
  ASSERT_TRUE(PlayerPrefsExtensions::SetBytesArray("PP_qsaLevel_1", bytes));
  EXPECT_EQ(PlayerPrefs::GetString("PP_qsaLevel_1"), "APv/EIA=");
  EXPECT_EQ(PlayerPrefsExtensions::GetBytesArray("PP_qsaLevel_1"), bytes);
  EXPECT_FALSE(DataFolder::Exists(PlayerPrefs::kFileName)) << "storing is not saving";

  PlayerPrefs::Save();
  // After the restart the value can come only from the saved file.
  folder.Restart();
  EXPECT_EQ(PlayerPrefsExtensions::GetBytesArray("PP_qsaLevel_1"), bytes);
  EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(PlayerPrefsExtensionsTest, AbsentOrUndecodableTextGivesAnEmptyArray) {
  EXPECT_TRUE(PlayerPrefsExtensions::GetBytesArray("PP_qsaNone").empty());
  EXPECT_TRUE(Log::Errors().empty()) << "absence is no error";

  PlayerPrefs::SetString("PP_qsaBad", "not base64!");
  EXPECT_TRUE(PlayerPrefsExtensions::GetBytesArray("PP_qsaBad").empty());
  EXPECT_EQ(Log::Errors(), (std::vector<std::string>{"The stored text is not a Base64 bytes array: PP_qsaBad"}));
}

}  // namespace
}  // namespace by
