/*
 * Registers the relay that ThingStorage puts on its trigger volumes at run time.
 */
#include "things/on_trigger_observer.h"

#include "platform/core/registry.h"

namespace by {
BY_COMPONENT_ADDED_BY_CODE(OnTriggerObserver);
}  // namespace by
