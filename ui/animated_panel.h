#pragma once
// A panel that shows and hides through its animator's "Show" and "Hide" states.
#include "platform/anim/animator.h"
#include "ui/base_panel.h"

namespace by {

class AnimatedPanel : public BasePanel {
 public:
  Ref<Animator> selfAnimator;

  template <class D> static void Describe(D& d) { d("selfAnimator", &AnimatedPanel::selfAnimator); }

  void Show() override;
  void Hide() override;

 protected:
  void Play(const std::string& state);
};

}  // namespace by
