/*
 * Eases a figure's heading towards a point, ignoring the height difference between the two.
 */
#include "creatures/merchant_look.h"

namespace by {

void TurnTowards(Transform& figure, Vec3 target, float dt, float damping) {
  Vec3 d = target - figure.position();
  d.y = 0;
  // A target straight above or below gives no heading, and normalizing a zero vector would yield
  // NaN.
  if (SqrMagnitude(d) < 1e-8f) return;
  figure.SetRotation(Slerp(figure.rotation(), LookRotation(glm::normalize(d), kUp), dt * damping));
}

}  // namespace by
