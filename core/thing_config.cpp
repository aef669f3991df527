/*
 * Resolves a kind's mining effects: the sound may be its own, the particles come from its type
 * alone.
 */
#include "core/thing_config.h"

namespace by {

BY_ASSET(ThingConfig);

std::shared_ptr<Asset> ThingConfig::MiningSound() const {
  if (miningSound) return miningSound;
  return ThingType ? ThingType->MiningSound : nullptr;
}

TemplateRef ThingConfig::ParticleObject() const { return ThingType ? ThingType->ParticleObject : nullptr; }

}  // namespace by
