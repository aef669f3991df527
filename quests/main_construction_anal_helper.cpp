/*
 * Hands the pattern's placement event and the configured step list to the shared listener, if a
 * pattern is set.
 */
#include "quests/main_construction_anal_helper.h"

#include "platform/core/registry.h"
#include "production/things_pattern.h"

namespace by {

BY_COMPONENT(MainConstructionAnalHelper);

void MainConstructionAnalHelper::Start() {
  if (thingsPattern) events_.Listen(buildResourceEvents, thingsPattern->OnThingPlaced, this);
}

}  // namespace by
