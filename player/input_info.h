#pragma once
// One pointer as the orbit camera reads it this frame: a touch, or the mouse's left button.
#include <vector>

#include "platform/core/math.h"

namespace by {

struct Pointer;

struct InputInfo {
  int Id = 0;
  Vec2 InputPosition{0};       // screen pixels
  bool InputDounValue = false; // pressed this frame
  bool InputUpValue = false;   // released this frame
  bool InputHoldValue = false; // held or moved

  bool InputAnyValue() const { return InputDounValue || InputUpValue || InputHoldValue; }

  // The first touch; without touches the mouse when its button does anything; else an empty record.
  static InputInfo GetAnyFirst();
  // Every touch, or one empty record when there is none.
  static std::vector<InputInfo> GetAll();
  // Every touch (empty when none).
  static std::vector<InputInfo> GetTouches();
  // The mouse: id 0, its position, the left button pressed / held / released this frame.
  static InputInfo GetPc();
  static InputInfo FromTouch(const Pointer& touch);
};

}  // namespace by
