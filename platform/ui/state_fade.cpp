/*
 * Each late update turns the animator's state and time into an eased alpha for the group; the
 * first entry naming the state wins.
 */
#include "platform/ui/state_fade.h"

#include "platform/core/registry.h"

namespace by {

float StateFade::AlphaFor(const std::string& state, float normalizedTime) const {
  for (const StateAlpha& s : states) {
    if (s.state != state) continue;
    float t = Clamp01(normalizedTime);
    // Smoothstep, flat at both ends: t = 0.25 gives 0.15625.
    t = t * t * (3 - 2 * t);
    return s.from + (s.to - s.from) * t;
  }
  return -1;
}

void StateFade::LateUpdate() {
  if (!animator || !group) return;
  float alpha = AlphaFor(animator->currentState(), animator->normalizedTime());
  if (alpha >= 0) group->alpha = alpha;
}

BY_COMPONENT(StateFade);

}  // namespace by
