/*
 * Checks how the music and sound switches map to integers in the preference store and when a
 * change is announced. Each case makes its own temporary data folder before touching the store, so
 * values from one case do not decide the next. Expectations are read both through the settings
 * object and straight from the store, which catches a switch that changes only its own state.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/game_settings.h"
#include "harness/temp_data_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

// An empty optional means the key is never written, which is a different case from a stored 0.
struct Stored {
  std::optional<int> music, sfx;
  bool musicOn, sfxOn;
};

TEST(GameSettings, EachSwitchIsOnWhenItsKeyIsAbsentOrHoldsOne) {
  // Only an absent key or exactly 1 means on: 2 and -1 both count as off, so a plain nonzero test
  // would fail here.
  const Stored cases[] = {
      {std::nullopt, std::nullopt, true, true},
      {0, std::nullopt, false, true},
      {1, 0, true, false},
      {2, -1, false, false},
  };
  for (const auto& c : cases) {
    test::TempDataFolder folder;
    if (c.music) PlayerPrefs::SetInt("MSCENBLDPRFSVL", *c.music);
    if (c.sfx) PlayerPrefs::SetInt("SFXENBLDPRFSVL", *c.sfx);
    GameSettings settings;
    // 99 merely marks an absent key in the failure message.
    EXPECT_EQ(settings.IsMusicEnabled(), c.musicOn) << c.music.value_or(99);
    EXPECT_EQ(settings.IsSFXEnabled(), c.sfxOn) << c.sfx.value_or(99);
    EXPECT_EQ(GameSettings::IsAudioEnabled(GameSettings::musicEnabledPrefsValue), c.musicOn);
  }
}

TEST(GameSettings, SwitchingStoresTheIntAnnouncesAndLeavesSavingForLater) {
  using Setter = void (GameSettings::*)(bool);
  using Getter = bool (GameSettings::*)() const;
  const std::tuple<Setter, Getter, const char*> switches[] = {
      {&GameSettings::SetMusicActiveState, &GameSettings::IsMusicEnabled, "MSCENBLDPRFSVL"},
      {&GameSettings::SetSFXActiveState, &GameSettings::IsSFXEnabled, "SFXENBLDPRFSVL"},
  };
  for (auto [set, get, key] : switches) {
    test::TempDataFolder folder;
    int writes = 0;
    DataFolder::SetSyncHook([&](const std::string&) { ++writes; });
    GameSettings settings;
    int announced = 0;
    // Both switches announce through this one event, the sound switch included.
    settings.OnMusicSettingsChanged.Subscribe([&] { ++announced; });

    (settings.*set)(false);
    EXPECT_FALSE((settings.*get)()) << key;
    // The default of -1 is neither stored value, so a key that was never written cannot pass for
    // off.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    (settings.*set)(true);
    EXPECT_TRUE((settings.*get)()) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1) << key;
    EXPECT_EQ(announced, 2) << key;
    EXPECT_EQ(writes, 0) << key << ": the store is not saved at once";
  }
}

TEST(GameSettings, CommonValueStoresUnderAnyKeyAndAnnounces) {
  test::TempDataFolder folder;
  GameSettings settings;
  int announced = 0;
  settings.OnMusicSettingsChanged.Subscribe([&] { ++announced; });
  settings.CommonAudioEnabledValue("OTHER", false);
  EXPECT_EQ(PlayerPrefs::GetInt("OTHER", -1), 0);
  EXPECT_FALSE(GameSettings::IsAudioEnabled("OTHER"));
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(settings.IsMusicEnabled()) << "the switches keep their state";
}

}  // namespace
}  // namespace by
