/*
 * Looks up a kind's sound and particles through its thing type, a mining sound of the kind's own
 * coming first; without a type the lookup gives null.
 */
#include "things/thing_config.h"

#include "things/thing.h"

namespace by {

BY_ASSET(ThingConfig);

std::shared_ptr<Asset> ThingConfig::MiningSound() const {
  if (miningSound) return miningSound;
  return ThingType ? ThingType->MiningSound : nullptr;
}

TemplateRef ThingConfig::ParticleObject() const { return ThingType ? ThingType->ParticleObject : nullptr; }

ThingPtr ThingConfig::CrateOne(Vec3 position, Quat rotation) {
  return Thing::Create(shared_from_this(), position, rotation, ThingState::Default);
}

}  // namespace by
