/*
 * Moves blocks from the ground into backpacks and calls for new ones in the zones. A block spawned
 * by a zone is tracked with its kind and zone, and stays tracked while carried, so that laying or
 * destroying it can refill the zone. things_ and watches_ share their keys and change together; an
 * entry must go before its block is destroyed if no refill is wanted. Dropped blocks sit in a list
 * of their own and are tracked without a zone.
 */
#include "race/ground_item_controller.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh.h"
#include "race/bridge_controller.h"
#include "race/ground_item_pick_up_unit.h"
#include "race/ground_item_zone.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(GroundItemController);

namespace {
constexpr float kDropSpread = 3;        // how far a dropped block may land from where it was
constexpr float kDropSearchRadius = 1000;  // the walkable point nearest the aim
}  // namespace

void GroundItemController::Awake() {
  FindSceneService(positionManager_);
  for (auto* zone : FindObjectsOfType<GroundItemZone>(true)) {
    zones_.push_back(zone);
    zone->OnNewThing.Subscribe(this, [this](GroundItemZone* z, const ThingPtr& t) { Track(t, t->Config().get(), z); });
  }
  for (auto* bridge : FindObjectsOfType<BridgeController>(true))
    bridge->OnThingPlaced.Subscribe(this, [this](BridgeController*, const ThingPtr& t) { Respawn(t.get()); });
  OnThingReplaced.Subscribe(this, [this](const ThingPtr& old, const ThingPtr& fresh) {
    for (auto& zone : zones_)
      if (zone) zone->OnThingReplaced(old, fresh);
  });
}

void GroundItemController::AddPickUpUnit(GroundItemPickUpUnit* unit) {
  if (std::find(units_.begin(), units_.end(), Ref<GroundItemPickUpUnit>(unit)) == units_.end()) units_.push_back(unit);
}

void GroundItemController::RemovePickUpUnit(GroundItemPickUpUnit* unit) {
  std::erase(units_, Ref<GroundItemPickUpUnit>(unit));
}

void GroundItemController::Update() {
  // Walks a copy, because a unit enabled or disabled during a pick-up changes units_. Of two
  // racers in reach of one block, the earlier in the list gets the first try.
  for (auto& unit : std::vector<Ref<GroundItemPickUpUnit>>(units_)) {
    if (!unit || !unit->Container()) continue;
    for (auto& zone : zones_)
      if (zone) zone->UpdatePickUp(*unit);
    PickUpDropped(*unit);
  }
}

void GroundItemController::PickUpDropped(GroundItemPickUpUnit& unit) {
  Vec3 at = unit.transform().position();
  float r2 = unit.PickUpRadius() * unit.PickUpRadius();
  for (auto it = dropedItems_.begin(); it != dropedItems_.end();) {
    ThingPtr thing = *it;
    Vec3 d = thing->Position() - at;
    if (thing->IsDestroyed()) {
      it = dropedItems_.erase(it);
      continue;
    }
    if (glm::dot(d, d) >= r2) {
      ++it;
      continue;
    }
    ThingPtr taken;
    if (unit.CanAddThing(thing->Config().get())) {
      // A neutral block can also be taken as the racer's own colour. Room for that colour is
      // checked before the change, so a refused block stays neutral on the ground.
      taken = thing;
    } else if (thing->Config() == universalThing && unit.LovelyThingConfig() &&
               unit.CanAddThing(unit.LovelyThingConfig())) {
      taken = ReplaceThing(thing, unit.LovelyThingConfig());
    }
    if (!taken) {
      ++it;
      continue;
    }
    it = dropedItems_.erase(it);
    unit.Container()->AddThing(taken, true);
  }
}

void GroundItemController::Track(const ThingPtr& thing, const ThingConfig* kind, GroundItemZone* zone) {
  const Thing* key = thing.get();
  // Clears any older entry, so a block has one watch at most.
  Untrack(key);
  things_[key] = TrackedThingInfo{kind, zone, zone != nullptr};
  watches_[key] = thing->OnBeforeDestroy.Subscribe(this, [this](Thing* t) { Respawn(t); });
}

void GroundItemController::Untrack(const Thing* thing) {
  things_.erase(thing);
  if (auto it = watches_.find(thing); it != watches_.end()) {
    it->second.Unsubscribe();
    watches_.erase(it);
  }
}

void GroundItemController::Respawn(const Thing* thing) {
  auto it = things_.find(thing);
  if (it == things_.end()) return;
  // Copied because Untrack erases the entry. Untracking before the spawn means that a block laid
  // on a bridge and destroyed later refills its zone once, not twice.
  TrackedThingInfo info = it->second;
  Untrack(thing);
  if (info.Zone) info.Zone->SpawnItem(info.OriginalThingConfig, false);
}

void GroundItemController::DropThing(const ThingPtr& thing) {
  if (!universalThing) return thing->Destroy();
  Vec3 from = thing->Position();
  Vec3 aim(from.x + kDropSpread * Random::Range(-1.f, 1.f), transform().position().y + dropHeight,
           from.z + kDropSpread * Random::Range(-1.f, 1.f));
  if (auto walkable = NavMesh::SamplePosition(aim, kDropSearchRadius)) aim = *walkable + Vec3(0, dropHeight, 0);
  ThingPtr neutral = universalThing->CrateOne(from, thing->Rotation());
  neutral->SetLocalScale(thing->LocalScale());
  Track(neutral, nullptr, nullptr);
  // If the old block came from a zone, its destruction refills that zone now; the neutral one,
  // tracked without a zone, refills nothing later.
  thing->Destroy();
  ThingsPositionManager::FlyOrPlace(positionManager_.get(), neutral, &transform(), transform().InverseTransformPoint(aim),
                                    Vec3(0, Random::Range(0.f, 360.f), 0), Vec3(dropScale), std::nullopt, true);
  dropedItems_.push_back(neutral);
}

// The new block inherits the old one's entry: a blue zone block turned red still brings back a
// blue one. The entry must move before Destroy, or the old block's watch would refill the zone
// while the new block is still in use.
ThingPtr GroundItemController::ReplaceThing(const ThingPtr& thing, ThingConfig* kind) {
  if (!things_.count(thing.get())) Track(thing, thing->Config().get(), nullptr);
  ThingPtr fresh = kind->CrateOne(thing->Position(), thing->Rotation());
  fresh->SetParent(thing->GetTransform() ? thing->GetTransform()->parent() : nullptr);
  fresh->SetLocalScale(thing->LocalScale());
  TrackedThingInfo info = things_[thing.get()];
  Untrack(thing.get());
  things_[fresh.get()] = info;
  watches_[fresh.get()] = fresh->OnBeforeDestroy.Subscribe(this, [this](Thing* t) { Respawn(t); });
  OnThingReplaced.Invoke(thing, fresh);
  thing->Destroy();
  return fresh;
}

void GroundItemController::ReplaceAll(const ThingConfig* from, const ThingConfig* to) {
  if (!from) return;
  for (auto it = things_.begin(); it != things_.end();) {
    // Steps past the entry before Untrack erases it. All this comes before the zones destroy their
    // old blocks, so those do not ask for refills; carried blocks of the kind lose their tracking
    // too.
    const Thing* key = (it++)->first;
    if (things_[key].OriginalThingConfig == from) Untrack(key);
  }
  for (auto& zone : zones_)
    if (zone) zone->ReplaceAll(from, to);
}

}  // namespace by
