/*
 * Scales an object down, equally in x and y, to fit its parent.
 */
#include "platform/ui/scale_to_fit.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"

namespace by {

float ScaleToFitParent::ScaleFor(const Rect& rect, const Rect& parentRect) {
  // Starting at 1 rules out enlarging: 200 by 100 inside 100 by 100 gives 0.5.
  float s = 1;
  if (rect.width > 0) s = std::min(s, parentRect.width / rect.width);
  if (rect.height > 0) s = std::min(s, parentRect.height / rect.height);
  return std::max(s, 0.0f);
}

void ScaleToFitParent::Fit(const RectTransform& rt, const Rect& parentRect) {
  float s = ScaleFor(rt.rect(), parentRect);
  transform().SetLocalScale(Vec3(s, s, 1));
}

BY_COMPONENT(ScaleToFitParent);

}  // namespace by
