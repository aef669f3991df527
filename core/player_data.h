#pragma once
// The player's position in the level sequence, kept in the stored preferences, and the audio switches.
#include "core/game_settings.h"
#include "core/player_prefs_values.h"

namespace by {

class PlayerData {
 public:
  static constexpr const char* CURRENT_LEVEL_INDEX = "PP_CLDNX";

  int CurrentLevelIndex() const { return currentLevelIndex.Value(); }
  // Both store the index at once.
  void IncreaseCurrentLevelIndex() { SetCurrentLevelIndex(CurrentLevelIndex() + 1); }
  void SetCurrentLevelIndex(int value);

  by::GameSettings& GameSettings() { return gameSettings; }

 private:
  PlayerPrefsIntValue currentLevelIndex{CURRENT_LEVEL_INDEX, 0};
  by::GameSettings gameSettings;
};

}  // namespace by
