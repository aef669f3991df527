/*
 * Takes one wanted thing from an entering backpack, flies it to the trigger's own origin and then
 * stops asking.
 */
#include "things/coloring_trigger.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "things/back_pack_controller.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(ColoringTrigger);

void ColoringTrigger::Awake() { FindSceneService(positionManager_); }

void ColoringTrigger::OnTriggerEnter(Collider* other) {
  BackPackController* backpack = BackPackController::Of(other);
  // An unset targetThing reaches the backpack as null, which matches anything, so the top thing is
  // taken.
  if (!backpack || !isNeedOne || backpack->IsEmpty() || !backpack->ContainsThing(targetThing.get()))
    return;
  ThingPtr taken = backpack->GetThing(targetThing.get());
  // The need stays open until a thing has really been handed over.
  if (!taken) return;
  ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), taken, &transform(), Vec3(0), Vec3(0), Vec3(1),
                                    std::nullopt, true);
  received_ = taken;
  isNeedOne = false;
}

}  // namespace by
