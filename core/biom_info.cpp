/*
 * Counts a group's levels of one type, skipping unset references, and clones a group by copying
 * its references, not the levels.
 */
#include "core/biom_info.h"

#include <algorithm>

namespace by {

int BiomInfo::CountOfGameType(by::GameType type) const {
  return static_cast<int>(std::count_if(Levels.begin(), Levels.end(), [type](const LevelInfoRef& l) {
    return l && l->GameType == type;
  }));
}

std::shared_ptr<BiomInfo> BiomInfo::CloneBiom() const { return std::make_shared<BiomInfo>(*this); }

}  // namespace by
