/*
 * Declares a pop-up that is switched on and off rather than created anew: Show turns its object
 * on, Deactivate turns it off, and Active reads that same switch.
 */
#pragma once
// A pop-up showing an amount gained ("+25") where it was earned.
#include "platform/anim/animator.h"
#include "platform/ui/text.h"

namespace by {

class FlyingMoneysUIElement : public Behaviour {
 public:
  // Either Ref may be unset; Show skips the part that is missing.
  Ref<Text> plusText;
  Ref<Animator> selfAnimator;

  template <class D> static void Describe(D& d) {
    d("plusText", &FlyingMoneysUIElement::plusText);
    d("selfAnimator", &FlyingMoneysUIElement::selfAnimator);
  }
  template <class M> static void Methods(M& m) { m("Deactivate", &FlyingMoneysUIElement::Deactivate); }

  bool Active() const { return gameObject().activeSelf(); }
  void Show(int value, Vec3 point);
  void Deactivate() { gameObject().SetActive(false); }
};

}  // namespace by
