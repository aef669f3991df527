#pragma once
// The bot on the world map: it waits for the reveal to end, claims what the biome areas hold (through the
// claim window when it opened, else the areas' buttons) and presses build.
#include <optional>

#include "platform/core/math.h"

namespace by {

class WorldMapBuildingsController;

class MapVisit {
 public:
  struct Tap {
    Vec2 at{0};
    bool build = false;  // the build button: the visit ends with it
  };

  // Where to tap next on the map's screen; none while there is nothing to press yet.
  static std::optional<Tap> Next(const WorldMapBuildingsController& map);
};

}  // namespace by
