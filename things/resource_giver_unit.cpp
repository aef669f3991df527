/*
 * Registers the marker component, which has no data or behaviour of its own.
 */
#include "things/resource_giver_unit.h"

#include "platform/core/registry.h"

namespace by {
BY_COMPONENT(ResourceGiverUnit);
}  // namespace by
