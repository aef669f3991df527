/*
 * Swaps the mounted look on and off: figure height, mount visibility and animator flag.
 */
#include "aspects/riding_mount.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(RidingMount);

void RidingMount::SetMounted(bool mounted) {
  // Repeated calls with the same state must not add the lift twice.
  if (rider && mounted != mounted_) {
    Transform& figure = rider->transform();
    figure.SetLocalPosition(figure.localPosition() + Vec3{0, mounted ? riderLift : -riderLift, 0});
  }
  mounted_ = mounted;
  if (mount) mount->SetActive(mounted);
  if (animator) animator->SetBool("Riding", mounted);
}

}  // namespace by
