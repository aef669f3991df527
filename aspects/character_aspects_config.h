#pragma once
// The aspects a character can be granted: the first config of a type is the one used.
#include <memory>
#include <vector>

#include "aspects/base_aspect.h"

namespace by {

struct CharacterAspectsConfig : Asset {
  std::vector<std::shared_ptr<AspectConfig>> Configs;
  template <class D> static void Describe(D& d) { d("Configs", &CharacterAspectsConfig::Configs); }

  // None when no config has that type.
  std::shared_ptr<AspectConfig> Find(AspectType type) const;
};

}  // namespace by
