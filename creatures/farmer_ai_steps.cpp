/*
 * Drives a farmer through mining and unloading by giving its movement component new destinations.
 * Collecting reacts to two sources: Step, which retries or heads for the next item, and the
 * watched zone's change event, which switches from walking to the zone to picking up what lies
 * around. Unloading depends on the farm: with room the farmer goes to a spawn point, and when it
 * is full it goes to a seat. Both steps tolerate a missing farm, backpack or movement component.
 */
#include "creatures/farmer_ai_steps.h"

#include <algorithm>
#include <limits>

#include "creatures/ai_movement_controller.h"
#include "mining/i_mining_zone.h"
#include "mining/mining_zone_spawner.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "production/farm_controller.h"
#include "things/back_pack_controller.h"
#include "things/drop_item_controller.h"
#include "things/scene_lookup.h"

namespace by {

// ---- base ----

void BaseFarmerAIStep::Initialize(FarmController* originFarm, GameObject& unit, BaseFarmerAIStep* newNextStep,
                                  int farmerIndex, float thinkDelay) {
  farm_ = originFarm;
  backPack_ = unit.GetComponent<BackPackController>();
  movementController_ = unit.GetComponent<AIMovementController>();
  // The movement component has to be initialized before the first WalkTo, or its Update would have
  // no movement to steer.
  if (movementController_) movementController_->Initialize();
  nextStep_ = newNextStep;
  thinkDelay_ = thinkDelay;
  owner_ = &unit;
  farmerIndex_ = farmerIndex;
}

FarmController* BaseFarmerAIStep::Farm() const { return farm_.get(); }

Vec3 BaseFarmerAIStep::Position() const { return owner_ ? owner_->transform().position() : Vec3(0); }

void BaseFarmerAIStep::WalkTo(Vec3 point) const {
  if (movementController_) movementController_->SetDestinationPoint(point);
}

// ---- collecting ----

CollectingResourcesAIStep::~CollectingResourcesAIStep() { StopWatching(); }

bool CollectingResourcesAIStep::AbleExit() const { return backPack_ && backPack_->IsFull(); }

// The zone is reached through its object's reference, so a destroyed zone reads as null and Step
// aims anew.
IMiningZone* CollectingResourcesAIStep::WatchedZone() const {
  return lastZone_ ? lastZone_->GetComponent<IMiningZone>() : nullptr;
}

// The closest live spawner whose zones yield exactly the step's kind.
MiningZoneSpawner* CollectingResourcesAIStep::Spawner() {
  // The choice is kept while the spawner lives; the search runs again only once it is gone.
  if (activeSpawner_ || !targetThing_) return activeSpawner_.get();
  float best = std::numeric_limits<float>::max();
  for (MiningZoneSpawner* spawner : World::Get().FindObjectsOfType<MiningZoneSpawner>()) {
    std::vector<ThingConfigPtr> kinds = spawner->GetEstimatedThings();
    // A spawner that yields a mixture is passed over even if the wanted kind is part of it.
    if (kinds.size() != 1 || kinds.front()->name != targetThing_->name) continue;
    float d = SqrMagnitude(spawner->transform().position() - Position());
    if (d < best) best = d, activeSpawner_ = spawner;
  }
  return activeSpawner_.get();
}

void CollectingResourcesAIStep::Enter() {
  stage_ = LogicStage::GoingToZone;
  AimAtZone();
}

void CollectingResourcesAIStep::Step() {
  if (stage_ == LogicStage::PickingItems) GoForClosestItem();
  else if (!WatchedZone()) AimAtZone();
}

void CollectingResourcesAIStep::StopWatching() {
  zoneSubscription_.Unsubscribe();
  lastZone_ = nullptr;
}

void CollectingResourcesAIStep::AimAtZone() {
  MiningZoneSpawner* spawner = Spawner();
  if (!spawner) return;
  // The old subscription goes first, so that only one zone at a time can call back.
  StopWatching();
  // Farmer 0 takes the closest zone; the others pass their index to the spawner's indexed search.
  IMiningZone* zone = farmerIndex_ == 0 ? spawner->GetClosestZone(Position())
                                        : spawner->GetClosestZoneWithIndex(Position(), farmerIndex_);
  if (!zone) return;
  lastZone_ = &zone->ZoneObject();
  zoneSubscription_ = zone->OnChange().Subscribe(owner_.get(), [this](IMiningZone* z) { OnZoneChanged(z); });
  Vec3 at = zone->ZoneObject().transform().position();
  // The target lies one unit from the zone's centre on the farmer's side: a zone at x = 10 and a
  // farmer at x = 0 give x = 9.
  WalkTo(at + GroundDirection(at, Position()));
}

void CollectingResourcesAIStep::OnZoneChanged(IMiningZone* zone) {
  // Changes that leave the zone minable are ignored, so the farmer stays with it.
  if (zone && zone->CanMine() && !zone->IsDestroyed()) return;
  StopWatching();
  itemsToPick_.clear();
  if (FindSceneService(dropItemController_))
    for (const ThingPtr& thing : dropItemController_->GetActiveThings())
      if (thing->Config() && targetThing_ && thing->Config()->name == targetThing_->name &&
          SqrMagnitude(thing->Position() - Position()) < kSqrDistanceToPick)
        itemsToPick_.push_back(thing);
  if (itemsToPick_.empty()) {
    AimAtZone();
    return;
  }
  stage_ = LogicStage::PickingItems;
  GoForClosestItem();
}

void CollectingResourcesAIStep::GoForClosestItem() {
  DropItemController* drops = FindSceneService(dropItemController_);
  // Items that have left the ground, whoever took them, are dropped from the list before a target
  // is chosen. Without a drop controller the list empties and the farmer returns to mining.
  std::erase_if(itemsToPick_, [&](const ThingPtr& t) { return !drops || !drops->ContainsThing(t.get()); });
  if (itemsToPick_.empty()) {
    stage_ = LogicStage::GoingToZone;
    AimAtZone();
    return;
  }
  // Chosen again on each call, because the farmer has moved and the nearest item may be another
  // one.
  auto closest = std::min_element(itemsToPick_.begin(), itemsToPick_.end(), [&](const ThingPtr& a, const ThingPtr& b) {
    return SqrMagnitude(a->Position() - Position()) < SqrMagnitude(b->Position() - Position());
  });
  WalkTo((*closest)->Position());
}

// ---- unloading ----

void UnloadingBackPackAIStep::Initialize(FarmController* originFarm, GameObject& unit, BaseFarmerAIStep* newNextStep,
                                         int farmerIndex, float thinkDelay) {
  BaseFarmerAIStep::Initialize(originFarm, unit, newNextStep, farmerIndex, thinkDelay);
  selfAnimator_ = unit.GetComponentInChildren<Animator>();
  isSit_ = false;
}

bool UnloadingBackPackAIStep::AbleExit() const {
  // An empty backpack alone is not enough: while the farm is full the farmer stays in this step,
  // which is what lets it sit.
  return Farm() && !Farm()->IsFull() && backPack_ && backPack_->IsEmpty();
}

void UnloadingBackPackAIStep::Enter() {
  if (!Farm()) return;
  std::vector<Vec3> points = Farm()->SpawnPoints();
  // The point is picked once per entry and kept, so a farmer that gets up from its seat walks back
  // to the same place.
  destinationPoint_ = points[Random::Range(0, static_cast<int>(points.size()))];
  WalkTo(destinationPoint_);
}

// A farmer without a seat of its own (more farmers than seats) waits at the last seat.
Vec3 UnloadingBackPackAIStep::Seat() const {
  const std::vector<Vec3>& seats = Farm()->SitPoints();
  // With 3 seats, farmer 1 gets seat 1 and farmer 4 gets min(4, 2) = seat 2.
  return seats[std::min<size_t>(farmerIndex_, seats.size() - 1)];
}

void UnloadingBackPackAIStep::Step() {
  if (!Farm()) return;
  if (!Farm()->IsFull()) {
    StandUp();
    WalkTo(destinationPoint_);
    return;
  }
  // Once seated it gets no more walking orders until the farm has room.
  if (isSit_) return;
  // Height is ignored, and 0.5 squared is about 0.71 units.
  if (SqrGroundDistance(Position(), Seat()) < kSqrDistanceToSit) {
    isSit_ = true;
    if (movementController_) movementController_->Stop();
    if (selfAnimator_) {
      // A Stand request still pending would otherwise get the farmer up again right after it sits.
      selfAnimator_->ResetTrigger("Stand");
      selfAnimator_->SetTrigger("Sit");
    }
  } else {
    WalkTo(Seat());
  }
}

void UnloadingBackPackAIStep::StandUp() {
  // Both Step and Exit call this, so the check keeps Stand from being triggered for a farmer
  // already on its feet.
  if (!isSit_) return;
  isSit_ = false;
  if (selfAnimator_) selfAnimator_->SetTrigger("Stand");
}

}  // namespace by
