#pragma once
// The player's position in the level sequence, kept in the stored preferences, and the audio switches.
#include "core/game_settings.h"
#include "core/player_prefs_values.h"

namespace by {

class PlayerData {
 public:
  static constexpr const char* CURRENT_LEVEL_INDEX = "PP_CLDNX";

  // A negative stored index is not a position: it is logged and the first level is played.
  PlayerData();

  int CurrentLevelIndex() const { return currentLevelIndex.Value(); }
  // Both store the index at once. The index stops at the largest int rather than wrapping, and never
  // goes below 0.
  void IncreaseCurrentLevelIndex();
  void SetCurrentLevelIndex(int value);

  by::GameSettings& GameSettings() { return gameSettings; }

 private:
  PlayerPrefsIntValue currentLevelIndex{CURRENT_LEVEL_INDEX, 0};
  by::GameSettings gameSettings;
};

}  // namespace by
