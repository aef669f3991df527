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
  currentDropSpeed = FirstPause();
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
  currentDropSpeed = FirstPause();
}

float TrashCanTrigger::FirstPause() const {
  return thingsSpeedCoefficients.empty() ? 0 : thingsSpeedCoefficients.front();
}

float TrashCanTrigger::PauseAfter(int count) const {
  size_t stages = std::min(thingsSpeedCoefficients.size(), thingsCountAfterDestroyed.size());
  if (stages == 0) return FirstPause();
  if (count >= thingsCountAfterDestroyed[stages - 1]) return thingsSpeedCoefficients[stages - 1];
  for (size_t i = 0; i < stages; ++i)
    if (thingsCountAfterDestroyed[i] >= count) return thingsSpeedCoefficients[i];
  return thingsSpeedCoefficients[stages - 1];
}

Routine TrashCanTrigger::Throw() {
  while (backPackController) {
    while (backPackController && backPackController->IsMove()) co_await NextFrame();
    if (!backPackController) co_return;
    if (!backPackController->IsEmpty()) {
      ThingPtr thrown = backPackController->GetThing(nullptr);
      Vec3 target = targeTransform ? targeTransform->transform().position() : transform().position();
      ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), thrown, nullptr, target, Vec3(0), Vec3(0),
                                        kThrowSeconds, true);
      if (soundsController_) soundsController_->PlayDropToTrash();
      thrown->Destroy(kThrowSeconds);
      currentDropSpeed = PauseAfter(++droppedThingsCount);
    }
    co_await WaitSeconds(currentDropSpeed);
  }
}

}  // namespace by
