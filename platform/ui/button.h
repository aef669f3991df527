#pragma once
// A pressable element: shows pressed and disabled looks on its target graphic and raises onClick when
// a press is released over it while it is interactable (its own flag and every canvas group above).
#include "platform/core/serialize.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_event.h"

namespace by {

enum class ButtonTransition { None, ColorTint, Scale };
template <> struct EnumNames<ButtonTransition> { static const std::vector<std::pair<ButtonTransition, const char*>>* Get(); };

class Button : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  bool interactable = true;
  ButtonTransition transition = ButtonTransition::Scale;
  Ref<Graphic> targetGraphic;  // the graphic on the same object when unset
  Vec4 pressedColor{0.8f, 0.8f, 0.8f, 1};
  Vec4 disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
  float pressedScale = 0.93f;
  UIEvent onClick;

  template <class D> static void Describe(D& d) {
    d("interactable", &Button::interactable);
    d("transition", &Button::transition);
    d("targetGraphic", &Button::targetGraphic);
    d("pressedColor", &Button::pressedColor);
    d("disabledColor", &Button::disabledColor);
    d("pressedScale", &Button::pressedScale);
    d("onClick", &Button::onClick);
  }

  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void SetPressed(bool p);
  Graphic* Target() const;

  bool pressed_ = false;
  Vec3 releasedScale_{1};
};

}  // namespace by
