/*
 * Entering starts a coroutine that waits, gives a thing and pays for it in durability; leaving
 * stops it.
 */
#include "things/destroyable_spawn_trigger.h"

#include "platform/core/registry.h"
#include "things/back_pack_controller.h"
#include "things/durability_counter.h"
#include "things/thing.h"

namespace by {

BY_COMPONENT(DestroyableSpawnTrigger);

void DestroyableSpawnTrigger::OnTriggerEnter(Collider* other) {
  BackPackController* backpack = BackPackController::Of(other);
  if (!backpack) return;
  backPackController = backpack;
  durability_ = GetComponent<IDurability>();
  if (!durability_ || durability_->CurrentDurability() <= 0) return;
  StopAllCoroutines();  // one routine, for the last unit that entered
  StartCoroutine(Spawn());
}

void DestroyableSpawnTrigger::OnTriggerExit(Collider* other) {
  if (BackPackController::Of(other)) StopAllCoroutines();
}

bool DestroyableSpawnTrigger::Worn() const {
  // Stops when the next thing cannot be paid in full: 12 durability at a cost of 5 goes to 7, then
  // 2, and ends after two things.
  return !durability_ || durability_->CurrentDurability() < lostDurability;
}

Routine DestroyableSpawnTrigger::Spawn() {
  while (!Worn()) {
    co_await WaitSeconds(timeDelay);
    // A backpack that cannot take the thing costs no durability and is tried again after another
    // full delay.
    if (!backPackController || !thingToSpawn || !backPackController->CanAddThing(thingToSpawn.get())) continue;
    backPackController->AddThing(thingToSpawn->CrateOne(transform().position(), kIdentity), false);
    if (lostDurability != 0 && durability_) durability_->SetCurrentDurability(durability_->CurrentDurability() - lostDurability);
  }
}

}  // namespace by
