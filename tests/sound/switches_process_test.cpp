// The switches outlive the run that set them: one process stores them as the settings do, the next
// (the game itself) starts with the mixer's halves where they say.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_settings.h"
#include "harness/program_volumes.h"
#include "harness/temp_data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

TEST(SoundSwitches, TheNextRunStartsWithTheStoredSwitches) {
  const float musicOn = 20 * std::log10(0.5f);  // the shipped music volume
  struct Case {
    bool music, sfx;
    float musicDb, sfxDb;
  };
  const Case cases[] = {{true, true, musicOn, 0}, {false, true, -80, 0}, {true, false, musicOn, -80}, {false, false, -80, -80}};
  for (const Case& c : cases) {
    test::TempDataFolder folder;
    {
      GameSettings settings;
      settings.SetMusicActiveState(c.music);
      settings.SetSFXActiveState(c.sfx);
      ASSERT_TRUE(PlayerPrefs::Save());
    }
    auto volumes = test::VolumesOfARun(folder.path());
    ASSERT_TRUE(volumes.is_object()) << "no audio_volumes in the trace";
    EXPECT_NEAR(volumes["MusicVolume"].get<float>(), c.musicDb, 1e-3) << c.music << c.sfx;
    EXPECT_NEAR(volumes["SfxVolume"].get<float>(), c.sfxDb, 1e-3) << c.music << c.sfx;
  }
}

}  // namespace
}  // namespace by
