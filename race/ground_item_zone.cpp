/*
 * Fills an island's slots with blocks, hands them to racers in reach and answers searches for
 * them. Awake creates the slots and Start fills the first of them; their number then stays fixed,
 * so the slot pointers returned by the searches remain valid, though the contents may change. A
 * slot's TargetThing outlives its block: a pick-up empties CurrentThing only, which keeps the
 * place reserved for a refill of the same kind. New blocks pass through SpawnInto, whose event
 * lets the controller track them.
 */
#include "race/ground_item_zone.h"

#include <limits>

#include "mining/spawn_zone.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "race/bridge_character_zone_identificator.h"
#include "race/bridge_controller.h"
#include "race/ground_item_pick_up_unit.h"
#include "race/racer_colour.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(GroundItemZone);

void GroundItemZone::Awake() {
  FindSceneService(positionManager_);
  for (auto& c : gameObject().components())
    if (auto* spawnZone = dynamic_cast<ISpawnZone*>(c.get())) {
      for (Vec3 p : spawnZone->GetSpawnZones()) allPositions_.push_back(PositionInfo{p, nullptr, nullptr});
      break;
    }
  for (auto& bridge : enterBridges)
    if (bridge)
      bridge->OnClosedFor.Subscribe(this, [this](BridgeController* b, BackPackController* racer) { OnClosedFor(b, racer); });
}

// Shares are cut to whole blocks: 0.3 of 25 slots is 7.5, so 7. Spawning waits for Start because a
// block spawned before the controller subscribes in its Awake would go untracked and bring no
// refill.
void GroundItemZone::Start() {
  int slots = static_cast<int>(allPositions_.size());
  for (auto& spawn : startSpawns) {
    int n = static_cast<int>(spawn.Factor * static_cast<float>(slots));
    for (int i = 0; i < n; ++i)
      if (!SpawnItem(spawn.Thing.get(), true)) return;
  }
}

// Counts the slots reserved for the kind, with or without a block in them.
int GroundItemZone::CountOf(const ThingConfig* kind) const {
  int n = 0;
  for (auto& slot : allPositions_) n += slot.TargetThing == kind;
  return n;
}

bool GroundItemZone::HasThingsOfConfig(const ThingConfig* kind) const {
  for (auto& slot : allPositions_)
    if (slot.TargetThing == kind && slot.CurrentThing) return true;
  return false;
}

const GroundItemZone::PositionInfo* GroundItemZone::GetClosestThingInfo(const ThingConfig* kind, Vec3 point) const {
  const PositionInfo* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (auto& slot : allPositions_) {
    if (slot.TargetThing != kind || !slot.CurrentThing) continue;
    Vec3 d = slot.CurrentThing->Position() - point;
    float distance = glm::dot(d, d);
    if (distance < bestDistance) best = &slot, bestDistance = distance;
  }
  return best;
}

const GroundItemZone::PositionInfo* GroundItemZone::GetRandomThingInfo(const ThingConfig* kind) const {
  std::vector<const PositionInfo*> held;
  for (auto& slot : allPositions_)
    if (slot.TargetThing == kind && slot.CurrentThing) held.push_back(&slot);
  return held.empty() ? nullptr : held[Random::Range(0, static_cast<int>(held.size()))];
}

// The result is a squared distance, 9 for a slot 3 units away, and the largest float when there
// are no slots.
float GroundItemZone::GetClosestDistance(Vec3 point) const {
  float best = std::numeric_limits<float>::max();
  for (auto& slot : allPositions_) {
    Vec3 d = slot.Position - point;
    best = std::min(best, glm::dot(d, d));
  }
  return best;
}

ThingPtr GroundItemZone::SpawnItem(const ThingConfig* kind, bool inEmptySlots) {
  int n = static_cast<int>(allPositions_.size());
  if (!kind || n == 0) return nullptr;
  int first = Random::Range(0, n);
  // Starts at a random slot and wraps round, so none is tried twice: with 5 slots and a start at 3
  // the order is 3, 4, 0, 1, 2.
  for (int k = 0; k < n; ++k) {
    PositionInfo& slot = allPositions_[(first + k) % n];
    bool free = (!slot.TargetThing && inEmptySlots) || (slot.TargetThing == kind && !slot.CurrentThing);
    if (free) return SpawnInto(slot, kind);
  }
  return nullptr;
}

ThingPtr GroundItemZone::SpawnInto(PositionInfo& slot, const ThingConfig* kind) {
  ThingConfig* mutableKind = const_cast<ThingConfig*>(kind);  // kinds are shared read-only assets
  ThingPtr thing = mutableKind->CrateOne(slot.Position, kIdentity);
  thing->SetLocalScale(Vec3(thingScale));
  ThingsPositionManager::FlyOrPlace(positionManager_.get(), thing, &transform(), transform().InverseTransformPoint(slot.Position),
                                    Vec3(0), Vec3(thingScale), std::nullopt, true);
  // The slot is filled in before the event is raised, so listeners see the block in its place.
  slot.TargetThing = kind;
  slot.CurrentThing = thing;
  OnNewThing.Invoke(this, thing);
  return thing;
}

void GroundItemZone::UpdatePickUp(GroundItemPickUpUnit& unit) {
  Vec3 at = unit.transform().position();
  float r2 = unit.PickUpRadius() * unit.PickUpRadius();
  for (auto& slot : allPositions_) {
    // Asked again for each block, since the one just taken may have filled the backpack.
    if (!slot.CurrentThing || !unit.CanAddThing(slot.CurrentThing->Config().get())) continue;
    Vec3 d = slot.CurrentThing->Position() - at;
    if (glm::dot(d, d) >= r2) continue;
    ThingPtr thing = std::move(slot.CurrentThing);
    slot.CurrentThing.reset();
    unit.Container()->AddThing(thing, true);
  }
}

// Slots whose block is being carried get a fresh one as well. When there is no new kind, the slots
// are left empty and meant for nothing.
void GroundItemZone::ReplaceAll(const ThingConfig* from, const ThingConfig* to) {
  if (!from) return;
  for (auto& slot : allPositions_) {
    if (slot.TargetThing != from) continue;
    slot.TargetThing = to;
    if (slot.CurrentThing) slot.CurrentThing->Destroy();
    slot.CurrentThing.reset();
    if (to) SpawnInto(slot, to);
  }
}

void GroundItemZone::OnThingReplaced(const ThingPtr& old, const ThingPtr& fresh) {
  for (auto& slot : allPositions_)
    if (slot.CurrentThing == old) slot.CurrentThing = fresh;
}

void GroundItemZone::OnClosedFor(BridgeController* bridge, BackPackController* racer) {
  const ThingConfig* colour = RacerColour(*racer);
  if (!colour) return;
  // With 22 slots and a factor of 0.2, 4.4 is cut to 4, so a colour with 3 slots gains one. A
  // spawn may refill a slot already reserved for the colour without raising the count, but that
  // uses up empty slots, so the loop still ends.
  int wanted = static_cast<int>(factorForEnterUnits * static_cast<float>(allPositions_.size()));
  while (CountOf(colour) < wanted)
    if (!SpawnItem(colour, true)) break;
  for (auto& other : enterBridges)
    if (other && other.get() != bridge) other->CloseFor(racer);
  if (auto* identificator = racer->gameObject().GetComponent<BridgeCharacterZoneIdentificator>())
    identificator->SetActiveZone(this);
}

}  // namespace by
