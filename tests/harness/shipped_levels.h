#pragma once
// The level sequence as the shipped configuration lays it out, so that tests follow added levels.
#include <string>
#include <vector>

namespace by::test {

struct ShippedLevels {
  std::vector<std::string> names;   // every level in order, the map at each of its places
  std::vector<std::string> meadow;  // the first biome's building levels (no race, no map)
  std::vector<std::string> sites;   // every game biome's building levels in order: the map's buildings
  std::vector<int> siteIndices;     // their places in the sequence (races and the map come between)
  std::vector<int> mapIndices;      // the map's places in the sequence
  std::vector<int> raceIndices;     // the bridge races' places
  int endgameIndex = 0;             // the first level of the endgame biome

  int MapIndex(int visit = 0) const { return mapIndices.at(visit); }
  int Count() const { return static_cast<int>(names.size()); }
  // How many map buildings stand for a player at `index`: the sites before it.
  int SitesBefore(int index) const;
};

// Read once from the assets folder's GameConfig.
const ShippedLevels& Shipped();

}  // namespace by::test
