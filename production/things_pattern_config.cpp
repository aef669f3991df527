/*
 * Computes the box around a layout's node positions; node scale is ignored, while nodes without a
 * kind still count.
 */
#include "production/things_pattern_config.h"

namespace by {

BY_ASSET(ThingsPatternConfig);

PatternBounds ThingsPatternConfig::CalculateBounds() const {
  if (Nodes.empty()) return {};
  PatternBounds b{Nodes.front().Position, Nodes.front().Position};
  for (auto& node : Nodes) {
    b.min = glm::min(b.min, node.Position);
    b.max = glm::max(b.max, node.Position);
  }
  return b;
}

}  // namespace by
