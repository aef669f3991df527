/*
 * Keeps an image's fill at its target's progress, refreshed on Init and on every LateUpdate.
 */
#include "ui/factory_progressbar.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(FactoryProgressbar);

void FactoryProgressbar::Init(const IHasProgress* target) {
  target_ = target;
  // A target that is not a Component casts to null here, and UpdateFill then skips it.
  targetLife_ = const_cast<Component*>(dynamic_cast<const Component*>(target));
  UpdateFill();
}

void FactoryProgressbar::UpdateFill() {
  if (!progressImage || !target_ || !targetLife_) return;
  progressImage->fillAmount = std::clamp(target_->ProgressFactor(), 0.0f, 1.0f);
}

}  // namespace by
