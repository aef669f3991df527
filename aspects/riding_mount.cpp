#include "aspects/riding_mount.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(RidingMount);

void RidingMount::SetMounted(bool mounted) {
  mounted_ = mounted;
  if (mount) mount->SetActive(mounted);
  if (animator) animator->SetBool("Riding", mounted);
}

}  // namespace by
