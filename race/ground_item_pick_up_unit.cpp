/*
 * Registers a racer with the ground item controller while enabled, and answers whether it may take
 * a block now: the lock must have run out and the backpack must accept the kind.
 */
#include "race/ground_item_pick_up_unit.h"

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "race/ground_item_controller.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(GroundItemPickUpUnit);

void GroundItemPickUpUnit::Awake() {
  container_ = gameObject().GetComponent<BackPackController>();
  if (container_ && !container_->EstimatedThings().empty()) lovely_ = container_->EstimatedThings().front();
}

void GroundItemPickUpUnit::OnEnable() {
  if (auto* controller = FindSceneService(controller_)) controller->AddPickUpUnit(this);
}

void GroundItemPickUpUnit::OnDisable() {
  if (controller_) controller_->RemovePickUpUnit(this);
}

bool GroundItemPickUpUnit::CanAddThing(const ThingConfig* kind) const {
  // A lock time of 12.5 still refuses at exactly 12.5; the default is so low that nothing is
  // locked at first.
  if (Time::time() <= PickUpLocktime || !container_) return false;
  return container_->CanAddThing(kind);
}

}  // namespace by
