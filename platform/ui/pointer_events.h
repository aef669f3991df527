#pragma once
// Pointer events of the UI. A press goes to the top-most graphic under the pointer that takes raycasts
// and from there up the hierarchy to the first component that handles it; a press that hits no graphic
// goes to the background receiver. Moves and the release go to the object that took the press.
// Components take events by deriving from the handler interfaces below.
#include "platform/core/behaviour.h"

namespace by {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0};       // screen pixels, origin at the bottom left
  Vec2 delta{0};          // since the last event of this pointer
  Vec2 pressPosition{0};
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* pointerDrag = nullptr;   // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  // A press handler may clear it to get drag events from the first move (joysticks).
  bool useDragThreshold = true;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Marks the full-screen object that takes the presses no UI element takes (the joystick's area).
// Its handlers get them; with several, the last one enabled wins.
class BackgroundPointerReceiver : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
