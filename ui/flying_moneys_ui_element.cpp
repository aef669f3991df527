/*
 * Moves the pop-up to a point, sets its text, then turns it on and plays its animation.
 */
#include "ui/flying_moneys_ui_element.h"

#include "platform/core/format.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(FlyingMoneysUIElement);

void FlyingMoneysUIElement::Show(int value, Vec3 point) {
  transform().SetPosition(point);
  // 25 becomes "+25", while -5 already carries its sign and 0 gets none.
  if (plusText) plusText->SetText(Fmt(value > 0 ? "+{0}" : "{0}", value));
  gameObject().SetActive(true);
  if (selfAnimator) selfAnimator->Play("Show", 0);
}

}  // namespace by
