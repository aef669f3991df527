#pragma once
// Whether a level can be finished in principle: every kind its patterns need is mined there or made by
// one of its factories, from kinds the level can get, once that factory's site can be built.
#include <map>
#include <string>
#include <vector>

#include "asset_files.h"
#include "core/thing_config.h"
#include "problems.h"

namespace by::check {

struct LevelScene {
  std::string level;  // the level's asset file ("Levels/Meadow_1.json")
  std::string scene;  // the scene's file
  std::vector<GameObject*> roots;
  std::shared_ptr<Asset> mainPattern;
  bool race = false;  // a bridge race: won at its finish, no main building
};

// Adds a problem for every kind a pattern of the level needs that the level cannot obtain. Templates
// that the level's components name (spawners, tile sets) are built too: what they hold can be mined.
void CheckLevelSupply(const LevelScene& level, const AssetFiles& files, Problems& problems);

}  // namespace by::check
