/*
 * Registers the trigger, whose inline handlers relay pointer events to subscribers.
 */
#include "worldmap/back_event_trigger.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(BackEventTrigger);

}  // namespace by
