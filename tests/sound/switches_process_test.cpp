// The switches outlive the run that set them: one process stores them as the settings do, the next
// (the game itself) starts with the mixer's halves where they say.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/game_settings.h"
#include "harness/temp_data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

// The mixer's volumes the game applied first, from its trace.
nlohmann::json VolumesOfARun(const test::TempDataFolder& folder) {
  const std::string trace = folder.File("trace.jsonl");
  const std::string cmd = std::string("'") + BLOCKYARD_APP + "' --headless --seconds 1 --data-dir '" + folder.path() +
                          "' --trace '" + trace + "' > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream f(trace);
  for (std::string line; std::getline(f, line);) {
    auto e = nlohmann::json::parse(line);
    if (e["event"] == "audio_volumes") return e;
  }
  return {};
}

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
    auto volumes = VolumesOfARun(folder);
    ASSERT_TRUE(volumes.is_object()) << "no audio_volumes in the trace";
    EXPECT_NEAR(volumes["MusicVolume"].get<float>(), c.musicDb, 1e-3) << c.music << c.sfx;
    EXPECT_NEAR(volumes["SfxVolume"].get<float>(), c.sfxDb, 1e-3) << c.music << c.sfx;
  }
}

}  // namespace
}  // namespace by
