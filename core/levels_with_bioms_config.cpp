/*
 * Finds a level asset by name across the built-in lists in a fixed order, giving the first match
 * or null.
 */
#include "core/levels_with_bioms_config.h"

namespace by {

BY_ASSET(LevelsWithBiomsConfig);

namespace {
// Null entries are skipped, since a list can hold a level whose asset failed to load.
LevelInfoRef FindIn(const std::vector<LevelInfoRef>& levels, const std::string& name) {
  for (auto& l : levels)
    if (l && l->name == name) return l;
  return nullptr;
}
}  // namespace

LevelInfoRef LevelsWithBiomsConfig::FindLevelInfo(const std::string& name) const {
  for (auto& biom : gameBioms)
    if (auto l = FindIn(biom.Levels, name)) return l;
  if (auto l = FindIn(endgameBiom.Levels, name)) return l;
  if (auto l = FindIn(additionLevelsInBuild, name)) return l;
  if (mapMetaInfo && mapMetaInfo->name == name) return mapMetaInfo;
  return nullptr;
}

}  // namespace by
