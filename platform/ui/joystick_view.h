#pragma once
// Shows the input module's Joystick on a UI object and feeds it that object's pointer events. The
// joystick's centre and radius follow the background's rectangle; a floating joystick moves its
// background to where the press began.
#include "platform/ui/pointer_events.h"

namespace by {

class Joystick;

class JoystickView : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Ref<GameObject> background;  // the ring; the object itself when unset
  Ref<GameObject> handle;      // the knob, moved with the joystick's handle
  bool floating = false;
  bool hideWhenReleased = false;  // the background shows only while held

  template <class D> static void Describe(D& d) {
    d("background", &JoystickView::background);
    d("handle", &JoystickView::handle);
    d("floating", &JoystickView::floating);
    d("hideWhenReleased", &JoystickView::hideWhenReleased);
  }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Start() override;
  void LateUpdate() override;

 private:
  Joystick* Target() const;
  GameObject& Background() const { return background ? *background : gameObject(); }
};

}  // namespace by
