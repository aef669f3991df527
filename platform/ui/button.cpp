/*
 * Turns pointer events into a pressed state, a click event and a tint on the target graphic. The
 * scale changes only when SetPressed flips the state, while LateUpdate works out the tint afresh
 * each time, so the tint follows a change of interactability that no event announces.
 */
#include "platform/ui/button.h"

#include "platform/core/registry.h"
#include "platform/ui/canvas.h"

namespace by {

const std::vector<std::pair<ButtonTransition, const char*>>* EnumNames<ButtonTransition>::Get() {
  static const std::vector<std::pair<ButtonTransition, const char*>> n = {
      {ButtonTransition::None, "None"}, {ButtonTransition::ColorTint, "ColorTint"}, {ButtonTransition::Scale, "Scale"}};
  return &n;
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

void Button::SetPressed(bool p) {
  // A second press must stop here, or it would save the shrunken scale as the released one: 0.93,
  // then 0.8649 of the original.
  if (pressed_ == p) return;
  pressed_ = p;
  if (transition != ButtonTransition::Scale) return;
  if (p) {
    releasedScale_ = transform().localScale();
    transform().SetLocalScale(releasedScale_ * pressedScale);
  } else {
    transform().SetLocalScale(releasedScale_);
  }
}

void Button::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

// Not tied to IsInteractable, so a button made non-interactable during a press is still released.
void Button::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() { SetPressed(false); }

void Button::LateUpdate() {
  Graphic* g = Target();
  if (!g) return;
  if (!IsInteractable()) g->stateTint = transition == ButtonTransition::None ? Vec4(1) : disabledColor;
  else if (pressed_ && transition == ButtonTransition::ColorTint) g->stateTint = pressedColor;
  else g->stateTint = Vec4(1);
}

BY_COMPONENT(Button);

}  // namespace by
