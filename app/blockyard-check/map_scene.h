#pragma once
// Whether a world-map scene can do its work: a map controller, and a building for every building level of
// the game biomes, each naming a level whose main pattern resolves.
#include <vector>

#include "core/biom_info.h"
#include "level_supply.h"
#include "problems.h"

namespace by::check {

void CheckMapScene(const LevelScene& map, const std::vector<BiomInfo>& gameBioms, Problems& problems);

}  // namespace by::check
