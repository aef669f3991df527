/*
 * Maps a value linearly from its range to the bar's fill, again after each change of either.
 */
#include "ui/fill_line_ui_element.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(FillLineUIElement);

void FillLineUIElement::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void FillLineUIElement::SetValue(float value) {
  value_ = value;
  if (fillImage) fillImage->fillAmount = Fill();
}

// In a range of 10 to 30, 15 gives 0.25; an empty or reversed range gives 0 and avoids the
// division.
float FillLineUIElement::Fill() const { return max_ > min_ ? std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f) : 0; }

}  // namespace by
