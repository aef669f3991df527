#include "things/spawn_trigger.h"

#include "platform/core/registry.h"
#include "things/back_pack_controller.h"
#include "things/thing.h"

namespace by {

BY_COMPONENT(SpawnTrigger);

// Only units with a backpack count; one spawning routine serves the last of them that entered.
void SpawnTrigger::OnTriggerEnter(Collider* other) {
  BackPackController* backpack = BackPackController::Of(other);
  if (!backpack) return;
  backPackController = backpack;
  StopAllCoroutines();
  StartCoroutine(Spawn());
}

void SpawnTrigger::OnTriggerExit(Collider* other) {
  if (BackPackController::Of(other)) StopAllCoroutines();
}

Routine SpawnTrigger::Spawn() {
  while (true) {
    if (backPackController && thingToSpawn && backPackController->CanAddThing(thingToSpawn.get()))
      backPackController->AddThing(thingToSpawn->CrateOne(transform().position(), kIdentity), false);
    co_await WaitSeconds(kSpawnPause);
  }
}

}  // namespace by
