#pragma once
// A named, ordered group of levels.
#include <memory>
#include <string>
#include <vector>

#include "core/level_info.h"

namespace by {

struct BiomInfo {
  std::string Name;
  std::vector<LevelInfoRef> Levels;  // in play order

  int CountOfGameType(by::GameType type) const;
  std::shared_ptr<BiomInfo> CloneBiom() const;

  template <class D> static void Describe(D& d) {
    d("Name", &BiomInfo::Name);
    d("Levels", &BiomInfo::Levels);
  }
};

using BiomInfoRef = std::shared_ptr<BiomInfo>;

}  // namespace by
