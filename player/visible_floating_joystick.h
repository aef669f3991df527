#pragma once
// The game's joystick: it rests at a fixed point of the screen and jumps under the finger when pressed,
// so the handle follows the finger from the first touch. The UI draws the background at `center` with
// `radius` and the knob at KnobPosition().
#include "platform/input/joystick.h"

namespace by {

class VisibleFloatingJoystick : public Joystick {
 public:
  // Where it rests: fractions of the canvas's pixel width and height.
  Vec2 defaultPosition{0.5f, 0.25f};

  template <class D> static void Describe(D& d) {
    Joystick::Describe(d);
    d("defaultPosition", &VisibleFloatingJoystick::defaultPosition);
  }

  // The knob's centre, screen pixels.
  Vec2 KnobPosition() const { return center + handleOffset(); }
  Vec2 DefaultScreenPoint() const;

  void OnPointerDown(int pointerId, Vec2 screenPoint) override;
  void OnPointerUp(int pointerId, Vec2 screenPoint) override;

 protected:
  void Start() override;
  // While untouched it follows its resting point, so a resized window keeps it in place.
  void Update() override;

 private:
  void MoveToDefaultPosition();
};

}  // namespace by
