/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "mining/tile_set_controller.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(TileSetController);

}  // namespace by
