#pragma once
// How many built buildings of the world map have had their reveal played. -1 makes the newest play again.
#include "core/player_prefs_values.h"

namespace by {

class MapBuildingSaveController {
 public:
  static constexpr const char* kPrefsKey = "PNDDBLKNDCNT";

  void Load() { openedBuildingsCount_ = PlayerPrefs::GetInt(kPrefsKey, 0); }
  int OpenedBuildingsCount() const { return openedBuildingsCount_; }
  // Stored and flushed at once, so that leaving the map during a reveal does not play it again.
  void SetOpenedBuildingsCount(int count);
  // Stored without a flush (the debug panel sets a level or resets progress right after).
  static void Clear() { PlayerPrefs::SetInt(kPrefsKey, -1); }

 private:
  int openedBuildingsCount_ = 0;
};

}  // namespace by
