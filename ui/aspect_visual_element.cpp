/*
 * Show binds a boost and its picture, and Refresh redraws the time left until Release drops the
 * boost.
 */
#include "ui/aspect_visual_element.h"

#include <cmath>

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(AspectVisualElement);

void AspectVisualElement::Show(BaseAspect& aspect, const std::string& sprite) {
  activeAspect = &aspect;
  if (mainImage) {
    mainImage->sprite = sprite;
    mainImage->fillAmount = 1;
  }
  if (backImage) backImage->sprite = sprite;
  gameObject().SetActive(true);
  Refresh();
}

void AspectVisualElement::Refresh() {
  if (!activeAspect) return;
  // An endless boost keeps the full picture set by Show.
  if (activeAspect->IsInfinite) {
    if (timeText) timeText->SetText("");
    return;
  }
  if (mainImage) mainImage->fillAmount = activeAspect->Percent();
  // Rounded up, so 4.2 seconds left reads 5.
  if (timeText) timeText->SetText(std::to_string(static_cast<int>(std::ceil(activeAspect->CurrentDuration))));
}

}  // namespace by
