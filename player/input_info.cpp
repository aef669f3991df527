/*
 * Platform pointers are copied into plain records, with touches and the mouse read by separate
 * paths that GetAnyFirst joins, touches first.
 */
#include "player/input_info.h"

#include "platform/input/input.h"

namespace by {

InputInfo InputInfo::FromTouch(const Pointer& touch) {
  InputInfo info;
  info.Id = touch.id;
  info.InputPosition = touch.position;
  info.InputDounValue = touch.down;
  // A touch's first frame counts as a press only. GetPc copies the mouse's held flag unchanged, so
  // readers should test the press before the hold.
  info.InputHoldValue = touch.held && !touch.down;
  info.InputUpValue = touch.up;
  return info;
}

std::vector<InputInfo> InputInfo::GetTouches() {
  std::vector<InputInfo> touches;
  for (const Pointer& p : Input::Get().pointers())
    if (p.id != kMousePointer) touches.push_back(FromTouch(p));
  return touches;
}

std::vector<InputInfo> InputInfo::GetAll() {
  auto touches = GetTouches();
  // Callers can read the first element without checking; its flags are all false.
  if (touches.empty()) touches.emplace_back();
  return touches;
}

InputInfo InputInfo::GetPc() {
  const Input& input = Input::Get();
  InputInfo info;
  info.Id = kMousePointer;
  info.InputPosition = input.mousePosition();
  if (const Pointer* button = input.GetPointer(kMousePointer)) {
    info.InputDounValue = button->down;
    info.InputHoldValue = button->held;
    info.InputUpValue = button->up;
  }
  return info;
}

InputInfo InputInfo::GetAnyFirst() {
  auto touches = GetTouches();
  if (!touches.empty()) return touches.front();
  InputInfo mouse = GetPc();
  // An idle mouse gives up its position too, so the result is the same as with no pointer.
  return mouse.InputAnyValue() ? mouse : InputInfo{};
}

}  // namespace by
