#pragma once
// A category of things shared by several kinds (all woods, all stones).
#include <memory>

#include "platform/core/resources.h"

namespace by {

struct ThingType : Asset {
  // Default sound of mining a block of this category; a sound event configuration asset.
  std::shared_ptr<Asset> MiningSound;
  // Effect spawned where a block of this category is mined.
  TemplateRef ParticleObject;

  template <class D> static void Describe(D& d) {
    d("MiningSound", &ThingType::MiningSound);
    d("ParticleObject", &ThingType::ParticleObject);
  }
};

}  // namespace by
