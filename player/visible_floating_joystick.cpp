#include "player/visible_floating_joystick.h"

#include "platform/core/registry.h"
#include "platform/render/data/screen.h"

namespace by {

// The joystick sits on an overlay canvas, whose pixel rectangle is the screen.
Vec2 VisibleFloatingJoystick::DefaultScreenPoint() const {
  return {static_cast<float>(Screen::width()) * defaultPosition.x,
          static_cast<float>(Screen::height()) * defaultPosition.y};
}

void VisibleFloatingJoystick::MoveToDefaultPosition() { SetBackgroundScreenPosition(DefaultScreenPoint()); }

void VisibleFloatingJoystick::Start() {
  Joystick::Start();
  MoveToDefaultPosition();
}

void VisibleFloatingJoystick::Update() {
  if (!dragging()) MoveToDefaultPosition();
}

void VisibleFloatingJoystick::OnPointerDown(int pointerId, Vec2 screenPoint) {
  // A second finger neither moves nor takes the joystick.
  if (dragging()) return;
  SetBackgroundScreenPosition(screenPoint);
  Joystick::OnPointerDown(pointerId, screenPoint);
}

void VisibleFloatingJoystick::OnPointerUp(int pointerId, Vec2 screenPoint) {
  Joystick::OnPointerUp(pointerId, screenPoint);
  if (!dragging()) MoveToDefaultPosition();
}

BY_COMPONENT(VisibleFloatingJoystick);

}  // namespace by
