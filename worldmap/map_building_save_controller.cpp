/*
 * Sets the count in memory and in the player preferences together.
 */
#include "worldmap/map_building_save_controller.h"

namespace by {

void MapBuildingSaveController::SetOpenedBuildingsCount(int count) {
  openedBuildingsCount_ = count;
  PlayerPrefs::SetInt(kPrefsKey, count);
  PlayerPrefs::Save();
}

}  // namespace by
