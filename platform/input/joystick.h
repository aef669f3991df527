#pragma once
// The on-screen joystick's logic: a round background at a screen point, a handle dragged by one pointer,
// and the direction it gives, each axis in -1 ... 1 (zero when released). The UI draws it and routes
// pointer presses, drags and releases on its rectangle here; games derive from it for floating joysticks.
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/serialize.h"

namespace by {

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public Behaviour {
 public:
  Vec2 center{0};       // the background's centre, screen pixels
  float radius = 100;   // half the background's size, screen pixels
  float handleRange = 1;  // how far the handle travels, in radii
  float deadZone = 0;   // deflections up to this (0 ... 1) give no direction
  AxisOptions axisOptions = AxisOptions::Both;

  template <class D> static void Describe(D& d) {
    d("center", &Joystick::center);
    d("radius", &Joystick::radius);
    d("handleRange", &Joystick::handleRange);
    d("deadZone", &Joystick::deadZone);
    d("axisOptions", &Joystick::axisOptions);
  }

  // The bot's override first, then the input module's scripted one, then the handle.
  Vec2 Direction() const;
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  // The handle's place from the centre, screen pixels (for drawing).
  Vec2 handleOffset() const { return input_ * radius * handleRange; }
  bool dragging() const { return pointer_.has_value(); }

  // The background's rectangle: the square around the centre.
  bool Contains(Vec2 screenPoint) const;
  // A screen point in the background's own frame: pixels from its centre.
  Vec2 ScreenPointToLocal(Vec2 screenPoint) const { return screenPoint - center; }
  void SetBackgroundScreenPosition(Vec2 screenPoint) { center = screenPoint; }

  // Pointer events; only the pointer that pressed drags and releases.
  virtual void OnPointerDown(int pointerId, Vec2 screenPoint);
  virtual void OnDrag(int pointerId, Vec2 screenPoint);
  virtual void OnPointerUp(int pointerId, Vec2 screenPoint);

  // A direction written directly (each axis clamped to -1 ... 1) until cleared.
  void SetOverride(Vec2 direction);
  void ClearOverride() { override_.reset(); }

 protected:
  void OnDisable() override;
  // Handle centred, direction zero.
  void Release();

 private:
  Vec2 input_{0};
  std::optional<int> pointer_;
  std::optional<Vec2> override_;
};

template <> struct EnumNames<AxisOptions> {
  static const std::vector<std::pair<AxisOptions, const char*>>* Get();
};

}  // namespace by
