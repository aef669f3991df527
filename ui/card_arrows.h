#pragma once
// The short label that floats up from a card when its upgrade is bought; free again once it has risen.
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/ui/text.h"

namespace by {

class CardArrows : public Behaviour {
 public:
  Ref<Animator> selfAnimator;
  Ref<Text> textMesh;
  float lifetime = 1.2f;  // real seconds
  float rise = 160;       // pixels it floats up over its lifetime

  template <class D> static void Describe(D& d) {
    d("selfAnimator", &CardArrows::selfAnimator);
    d("textMesh", &CardArrows::textMesh);
    d("lifetime", &CardArrows::lifetime);
    d("rise", &CardArrows::rise);
  }

  bool IsActive() const { return gameObject().activeSelf(); }
  // At the parent's position, on, "Show", with the text.
  void Activate(const GameObject& parent, const std::string& text);
  void Deactivate();

 private:
  Tween float_;
};

}  // namespace by
