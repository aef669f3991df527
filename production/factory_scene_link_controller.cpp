/*
 * Passes calls on to the linked factory: waking draws its visuals, and Config hands out its
 * config, or null without a link.
 */
#include "production/factory_scene_link_controller.h"

#include "platform/core/registry.h"
#include "production/factory_controller.h"

namespace by {

BY_COMPONENT(FactorySceneLinkController);

void FactorySceneLinkController::Awake() {
  if (factoryController) factoryController->InitializeVisuals();
}

FactoryConfigPtr FactorySceneLinkController::Config() const {
  return factoryController ? factoryController->Config() : nullptr;
}

}  // namespace by
