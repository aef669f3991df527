#pragma once
// Marks the object that holds a level's generated ground.
#include "platform/core/behaviour.h"

namespace by {

class TileSetController : public Behaviour {};

}  // namespace by
