#pragma once
// The built-in level sequence: game biomes played once in order, then the endgame biome repeating, plus
// the world-map level and levels that only a remote list names.
#include <memory>
#include <string>
#include <vector>

#include "core/biom_info.h"

namespace by {

struct LevelsWithBiomsConfig : Asset {
  std::vector<BiomInfo> gameBioms;
  BiomInfo endgameBiom;
  LevelInfoRef mapMetaInfo;
  std::vector<LevelInfoRef> additionLevelsInBuild;

  const std::vector<BiomInfo>& GameBioms() const { return gameBioms; }
  const BiomInfo& EndgameBiom() const { return endgameBiom; }
  const LevelInfoRef& MapMetaInfo() const { return mapMetaInfo; }
  const std::vector<LevelInfoRef>& AdditionLevelsInBuild() const { return additionLevelsInBuild; }

  // Game biomes in order, then the endgame biome, the additional levels and the world-map level.
  LevelInfoRef FindLevelInfo(const std::string& name) const;

  template <class D> static void Describe(D& d) {
    d("gameBioms", &LevelsWithBiomsConfig::gameBioms);
    d("endgameBiom", &LevelsWithBiomsConfig::endgameBiom);
    d("mapMetaInfo", &LevelsWithBiomsConfig::mapMetaInfo);
    d("additionLevelsInBuild", &LevelsWithBiomsConfig::additionLevelsInBuild);
  }
};

}  // namespace by
