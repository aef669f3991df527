/*
 * Turns the drag of a single pointer into a direction no longer than 1. The first pointer to press
 * claims the stick, and others are ignored until it lets go or the component is disabled.
 * Direction puts the two overrides before the handle's own value.
 */
#include "platform/input/joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace by {
namespace {
Vec2 ClampAxes(Vec2 v) { return glm::clamp(v, Vec2(-1), Vec2(1)); }
}  // namespace

Vec2 Joystick::Direction() const {
  if (override_) return *override_;
  // FindModule rather than Module, so that reading a direction never creates the input module.
  if (auto* input = World::Get().FindModule<Input>())
    if (auto scripted = input->joystickOverride()) return ClampAxes(*scripted);
  return input_;
}

bool Joystick::Contains(Vec2 p) const {
  Vec2 d = ScreenPointToLocal(p);
  return std::abs(d.x) <= radius && std::abs(d.y) <= radius;
}

void Joystick::OnPointerDown(int pointerId, Vec2 screenPoint) {
  if (pointer_) return;
  pointer_ = pointerId;
  // The press counts as a first drag, so touching off centre steers at once; the claim must be set
  // before, or OnDrag would ignore it.
  OnDrag(pointerId, screenPoint);
}

void Joystick::OnDrag(int pointerId, Vec2 screenPoint) {
  if (pointer_ != pointerId || radius <= 0) return;
  Vec2 v = ScreenPointToLocal(screenPoint) / radius;
  if (axisOptions == AxisOptions::Horizontal) v.y = 0;
  if (axisOptions == AxisOptions::Vertical) v.x = 0;
  float length = glm::length(v);
  // With a radius of 100, a pull of 150 pixels to the right gives 1.5 and is cut to 1, while 50
  // pixels stays 0.5.
  if (length <= deadZone) v = Vec2(0);
  else if (length > 1) v /= length;
  input_ = v;
}

void Joystick::OnPointerUp(int pointerId, Vec2) {
  if (pointer_ == pointerId) Release();
}

void Joystick::Release() {
  pointer_.reset();
  input_ = Vec2(0);
}

void Joystick::OnDisable() { Release(); }

void Joystick::SetOverride(Vec2 direction) { override_ = ClampAxes(direction); }

const std::vector<std::pair<AxisOptions, const char*>>* EnumNames<AxisOptions>::Get() {
  static const std::vector<std::pair<AxisOptions, const char*>> names = {
      {AxisOptions::Both, "Both"}, {AxisOptions::Horizontal, "Horizontal"}, {AxisOptions::Vertical, "Vertical"}};
  return &names;
}

BY_COMPONENT(Joystick);

}  // namespace by
