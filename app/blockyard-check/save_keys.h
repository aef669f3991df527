#pragma once
// Save keys that must not collide. Patterns and factories keep their records for the whole biome, so
// each key is used once in a biome; backpacks and solid mining zones are dropped when a level ends, so
// each is used once in its level.
#include <map>
#include <string>
#include <vector>

#include "level_supply.h"
#include "problems.h"

namespace by::check {

class BiomeSaveKeys {
 public:
  // Records the level's savers; a key used twice within the level is a problem at once.
  void AddLevel(const LevelScene& level, Problems& problems);
  // Keys kept for the biome that two levels share.
  void Report(const std::string& biome, Problems& problems) const;

 private:
  std::map<std::string, std::vector<std::string>> keptUsers_;  // "kind key" -> files using it
};

}  // namespace by::check
