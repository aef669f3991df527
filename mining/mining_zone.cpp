/*
 * Gives out one kind of thing in two ways, a hit that drops it and a removal that does not. Both
 * lower the durability first and raise the change event last, so listeners read the new value.
 * Awake builds the list of kinds, so thingToSpawn must be set before it.
 */
#include "mining/mining_zone.h"

#include <algorithm>

#include "mining/vector_turning.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "things/drop_item_controller.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(MiningZone);

namespace {
const Vec3 kSpawnHeight{0, 1, 0};
const Vec3 kLandingHeight{0, 0.5f, 0};
}  // namespace

void MiningZone::Awake() {
  durability_ = GetComponent<by::Durability>();
  FindSceneService(dropItemController_);
  availableThings_.clear();
  if (thingToSpawn) availableThings_.push_back(thingToSpawn);
}

int MiningZone::Durability() const { return durability_ ? durability_->CurrentDurability() : 0; }

// Not the same as a durability above 0: without a durability behaviour Durability() gives 0, yet
// the zone can be mined.
bool MiningZone::CanMine() const { return !durability_ || durability_->CurrentDurability() > 0; }

MiningResult MiningZone::Mine(MiningUnit&, int multiplier, float) {
  if (!CanMine() || !thingToSpawn) return MiningResult::Empty();
  // A multiplier of 3 at durability 5 drops 3 things and leaves 4.
  for (int i = 0; i < multiplier; ++i) DropOne();
  Lower(1);
  onChange_.SafeInvoke(this);
  return {true, multiplier, transform().position(), thingToSpawn};
}

void MiningZone::DropOne() {
  Vec3 direction{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
  float length = glm::length(direction);
  // Normalising puts the landing point dropRadius away whatever the length drawn; a draw close to
  // zero has no direction and lands at the zone itself.
  direction = length > kMinTurnDirection ? direction / length : Vec3(0);
  Vec3 at = transform().position();
  ThingPtr thing = thingToSpawn->CrateOne(at + kSpawnHeight, kIdentity);
  if (auto* ground = FindSceneService(dropItemController_))
    ground->AddItem(thing, at + kLandingHeight + direction * dropRadius, kPickUpLock);
  else
    thing->Destroy();  // nowhere to drop it: no visual is left behind
}

void MiningZone::Lower(int by) {
  if (durability_) durability_->SetCurrentDurability(durability_->CurrentDurability() - by);
}

NearestBlock MiningZone::GetNearest(const MiningUnit&, float) {
  if (durability_ && durability_->CurrentDurability() <= 0) return NearestBlock::Empty();
  return {true, transform().position(), thingToSpawn};
}

int MiningZone::RemoveCount(const MiningUnit&, const ThingConfig* kind, int maxCount) {
  if (!kind || kind != thingToSpawn.get()) return 0;
  // A zone without durability never runs out.
  int taken = std::max(0, durability_ ? std::min(maxCount, durability_->CurrentDurability()) : maxCount);
  // The count is capped by what is left: 5 asked at durability 3 takes 3, and a negative request
  // takes 0.
  if (taken != 0) Lower(taken);
  // Raised for a matching kind even when nothing was taken.
  onChange_.SafeInvoke(this);
  return taken;
}

}  // namespace by
