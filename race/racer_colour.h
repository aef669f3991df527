#pragma once
// A racer's colour: the first kind its backpack allows (none when it allows every kind).
#include "things/back_pack_controller.h"

namespace by {

inline ThingConfig* RacerColour(const BackPackController& racer) {
  const auto& kinds = racer.EstimatedThings();
  return kinds.empty() ? nullptr : kinds.front().get();
}

}  // namespace by
