/*
 * Runs a transfer loop for each backpack collider standing in a volume: one kind of loop moves
 * matching things from the backpack to the stack, the other gives the top of the stack back. Awake
 * subscribes to both volumes, an enter starts a loop and an exit stops it. The loops share the
 * things vector, whose size sets the height of the next place.
 */
#include "things/thing_storage.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "things/back_pack_controller.h"
#include "things/on_trigger_observer.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(ThingStorage);

void ThingStorage::Awake() {
  Listen(inTrigger.get(), true);
  Listen(outTrigger.get(), false);
  FindSceneService(positionManager_);
}

void ThingStorage::Listen(GameObject* volume, bool putIn) {
  OnTriggerObserver* observer = GetOrAddComponent<OnTriggerObserver>(volume);
  if (!observer) return;
  observer->OnEnter.Subscribe(this, [this, putIn](OnTriggerObserver*, Collider* c) { OnEnter(c, putIn); });
  observer->OnExit.Subscribe(this, [this, putIn](OnTriggerObserver*, Collider* c) { OnExit(c, putIn); });
}

void ThingStorage::OnEnter(Collider* other, bool putIn) {
  Ref<BackPackController> backpack = BackPackController::Of(other);
  if (!backpack) return;
  auto& routines = putIn ? inRoutines_ : outRoutines_;
  // A repeated enter replaces the collider's loop; two at once would double its transfer rate. For
  // a new collider the lookup creates an empty handle.
  StopCoroutine(routines[other]);
  routines[other] = StartCoroutine(putIn ? PutIn(backpack) : TakeOut(backpack));
}

void ThingStorage::OnExit(Collider* other, bool putIn) {
  auto& routines = putIn ? inRoutines_ : outRoutines_;
  auto it = routines.find(other);
  if (it == routines.end()) return;
  StopCoroutine(it->second);
  routines.erase(it);
}

Transform& ThingStorage::Root() const { return storageRoot ? storageRoot->transform() : transform(); }

Routine ThingStorage::PutIn(Ref<BackPackController> backpack) {
  // Ends by itself once the backpack is destroyed and the Ref reads null.
  while (backpack) {
    ThingPtr given = backpack->ContainsThing(thing.get()) ? backpack->GetThing(thing.get()) : nullptr;
    // Polls on instead of ending, so a unit that gets a matching thing while standing here still
    // delivers it.
    if (!given) {
      co_await NextFrame();
      continue;
    }
    // Worked out before the push, so the size is the new thing's index: with 3 things stacked and
    // a step of 0.1 it goes to height 0.3.
    Vec3 place{0, defaultOffset * static_cast<float>(things.size()), 0};
    ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), given, &Root(), place, Vec3(0), Vec3(1), std::nullopt,
                                      true);
    things.push_back(given);
    co_await WaitSeconds(delay);
    co_await NextFrame();
  }
}

Routine ThingStorage::TakeOut(Ref<BackPackController> backpack) {
  while (backpack) {
    // The backpack is asked before the pop, so a thing it has no room for stays on the stack.
    if (things.empty() || !backpack->CanAddThing(things.back().get())) {
      co_await NextFrame();
      continue;
    }
    ThingPtr top = things.back();
    things.pop_back();
    backpack->AddThing(top, true);
    co_await WaitSeconds(delay);
    co_await NextFrame();
  }
}

}  // namespace by
