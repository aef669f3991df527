/*
 * Hooks the tutorial's analytics steps to the events of a construction site and of the factory
 * beneath it, all set up once in Start.
 */
#include "quests/factory_anal_helper.h"

#include "platform/core/registry.h"
#include "production/buildable_construction.h"
#include "production/factory_controller.h"
#include "production/things_pattern.h"
#include "quests/nuvoro_tutor_anal_helper.h"

namespace by {

BY_COMPONENT(FactoryAnalHelper);

void FactoryAnalHelper::Start() {
  auto* site = GetComponent<BuildableConstruction>();
  if (site && site->ThingsPattern()) {
    siteEvents_.Listen(buildResourceEvents, site->ThingsPattern()->OnThingPlaced, this);
    // A site already built, an empty step name or a step already recorded leaves nothing to wait
    // for.
    if (!site->IsBuilt() && !completeBuildingEvent.empty() &&
        !NuvoroTutorAnalHelper::AlreadyHasStep(completeBuildingEvent))
      built_ = site->OnBuilt.Subscribe(this, [this] {
        built_.Unsubscribe();
        NuvoroTutorAnalHelper::TutorialStep(completeBuildingEvent);
      });
  }
  auto* factory = GetComponentInChildren<FactoryController>(true);
  if (!factory || onResourcePlacedEvent.empty() || NuvoroTutorAnalHelper::AlreadyHasStep(onResourcePlacedEvent)) return;
  placed_ = factory->OnPlaced.Subscribe(this, [this](const ThingConfigPtr&) {
    // Unsubscribing first makes this a one-time step: later inputs no longer reach it.
    placed_.Unsubscribe();
    NuvoroTutorAnalHelper::TutorialStep(onResourcePlacedEvent);
  });
}

}  // namespace by
