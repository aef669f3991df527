/*
 * Turns the level sequence in GameConfig into flat lists of names and indices. Shipped walks the
 * game biomes and then the endgame biome, sorting each level into map, race or building site, and
 * keeps the result for later calls. SitesBefore then searches the collected site indices.
 */
#include "harness/shipped_levels.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/resources.h"

namespace by::test {
namespace {

std::string LevelName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A bridge race is a level of its own but no building on the map.
bool IsRace(const std::string& path) {
  auto level = Resources::LoadJson(path);
  return level && level->value("GameType", "") == "BridgeGame";
}

}  // namespace

const ShippedLevels& Shipped() {
  static const ShippedLevels levels = [] {
    auto config = Resources::LoadJson("GameConfig");
    if (!config) throw std::runtime_error("no shipped GameConfig");
    const nlohmann::json& sequence = (*config)["LevelsConfig"];
    const std::string map = sequence["mapMetaInfo"].get<std::string>();
    ShippedLevels out;
    auto add = [&](const nlohmann::json& biome, bool first, bool game) {
      for (auto& level : biome["Levels"]) {
        std::string path = level.get<std::string>();
        if (path == map) {
          // Count() is this level's own index, because its name is added only at the end of the
          // loop body.
          out.mapIndices.push_back(out.Count());
        } else if (IsRace(path)) {
          out.raceIndices.push_back(out.Count());
        } else if (game) {
          out.siteIndices.push_back(out.Count());
          out.sites.push_back(LevelName(path));
          if (first) out.meadow.push_back(LevelName(path));
        }
        out.names.push_back(LevelName(path));
      }
    };
    // `names` is empty only until the first level is added, which marks the first biome.
    for (auto& biome : sequence["gameBioms"]) add(biome, out.names.empty(), true);
    out.endgameIndex = out.Count();
    add(sequence["endgameBiom"], false, false);
    return out;
  }();
  return levels;
}

int ShippedLevels::SitesBefore(int index) const {
  // Needs siteIndices ascending, as the walk leaves them. A site at `index` itself is not counted:
  // with sites at 0, 1 and 3, index 3 gives 2.
  return static_cast<int>(std::lower_bound(siteIndices.begin(), siteIndices.end(), index) - siteIndices.begin());
}

}  // namespace by::test
