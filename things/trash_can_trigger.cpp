/*
 * Throws a visitor's things into the can one by one. Entering the trigger binds the visitor's
 * backpack and sounds and starts the Throw coroutine; leaving stops it and resets the count and
 * the pause. Throw takes a thing, hands it to the position manager to fly, and asks ThrowPause how
 * long to wait before the next one.
 */
#include "things/trash_can_trigger.h"

#include <algorithm>

#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "things/back_pack_controller.h"
#include "things/scene_lookup.h"
#include "things/thing_sounds.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(TrashCanTrigger);

namespace {
bool IsPlayer(const Collider* c) { return c && c->gameObject().GetComponent<UserUnit>(); }
}  // namespace

void TrashCanTrigger::Awake() {
  currentDropSpeed = FirstThrowPause(thingsSpeedCoefficients);
  FindSceneService(positionManager_);
}

void TrashCanTrigger::OnTriggerEnter(Collider* other) {
  if (!IsPlayer(other)) return;
  backPackController = BackPackController::Of(other);
  soundsController_ = other->gameObject().GetComponent<IThingSounds>();
  StopAllCoroutines();  // a second entry must not throw at twice the pace
  StartCoroutine(Throw());
}

void TrashCanTrigger::OnTriggerExit(Collider* other) {
  if (!IsPlayer(other)) return;
  StopAllCoroutines();
  droppedThingsCount = 0;
  currentDropSpeed = FirstThrowPause(thingsSpeedCoefficients);
}

// With the default lists the 10th thing still gives 0.1 s, the 11th gives 0.07 s and the 19th
// 0.045 s. Entries without a partner in the other list are ignored.
float ThrowPause(const std::vector<float>& pauses, const std::vector<int>& counts, int count) {
  size_t stages = std::min(pauses.size(), counts.size());
  if (stages == 0) return FirstThrowPause(pauses);
  if (count >= counts[stages - 1]) return pauses[stages - 1];
  for (size_t i = 0; i < stages; ++i)
    if (counts[i] >= count) return pauses[i];
  return pauses[stages - 1];
}

Routine TrashCanTrigger::Throw() {
  while (backPackController) {
    while (backPackController && backPackController->IsMove()) co_await NextFrame();
    if (!backPackController) co_return;
    if (!backPackController->IsEmpty()) {
      ThingPtr thrown = backPackController->GetThing(nullptr);
      Vec3 target = targeTransform ? targeTransform->transform().position() : transform().position();
      // With no new owner the target is a world position; the zero scale shrinks the thing as it
      // flies.
      ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), thrown, nullptr, target, Vec3(0), Vec3(0),
                                        kThrowSeconds, true);
      if (soundsController_) soundsController_->PlayDropToTrash();
      // The delay equals the flight time, so the thing lasts until it lands.
      thrown->Destroy(kThrowSeconds);
      currentDropSpeed = ThrowPause(thingsSpeedCoefficients, thingsCountAfterDestroyed, ++droppedThingsCount);
    }
    // An empty backpack waits here too, so things added during the visit are also thrown.
    co_await WaitSeconds(currentDropSpeed);
  }
}

}  // namespace by
