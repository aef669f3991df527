/*
 * Passes pointer events on to the Joystick on the same object and, late in each frame, matches the
 * joystick and its pictures to each other. A fixed joystick takes its centre from the background,
 * while a floating one moves the background to its own centre. Without a Joystick all of it does
 * nothing.
 */
#include "platform/ui/joystick_view.h"

#include "platform/core/registry.h"
#include "platform/input/joystick.h"
#include "platform/ui/rect_transform.h"

namespace by {

Joystick* JoystickView::Target() const { return GetComponent<Joystick>(); }

void JoystickView::OnPointerDown(PointerEventData& e) {
  Joystick* j = Target();
  if (!j) return;
  e.useDragThreshold = false;
  // A second finger must not move the ring during a drag. The centre is set before the press is
  // passed on, so the joystick handles it from there.
  if (floating && !j->dragging()) j->SetBackgroundScreenPosition(e.position);
  j->OnPointerDown(e.pointerId, e.position);
}

void JoystickView::OnDrag(PointerEventData& e) {
  if (Joystick* j = Target()) j->OnDrag(e.pointerId, e.position);
}

void JoystickView::OnPointerUp(PointerEventData& e) {
  if (Joystick* j = Target()) j->OnPointerUp(e.pointerId, e.position);
}

void JoystickView::Start() { LateUpdate(); }

void JoystickView::LateUpdate() {
  Joystick* j = Target();
  if (!j) return;
  GameObject& bg = Background();
  if (auto* rt = bg.GetComponent<RectTransform>()) {
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Corners 1 and 2 share a side, so 200 between them gives a radius of 100.
    j->radius = glm::length(corners[2] - corners[1]) * 0.5f;
    if (!floating) j->SetBackgroundScreenPosition(Vec2(corners[0] + corners[2]) * 0.5f);
  }
  if (floating) {
    // The ring's pivot sits where the joystick's centre is.
    Vec3 at = bg.transform().position();
    if (&bg != &gameObject()) bg.transform().SetPosition({j->center.x, j->center.y, at.z});
  }
  // Its own object is not hidden, because this component has to keep running there.
  if (hideWhenReleased && &bg != &gameObject()) bg.SetActive(j->dragging());
  if (handle) {
    Vec3 at = handle->transform().position();
    handle->transform().SetPosition({j->center.x + j->handleOffset().x, j->center.y + j->handleOffset().y, at.z});
  }
}

BY_COMPONENT(JoystickView);

}  // namespace by
