#pragma once
// Fades a canvas group while an animator plays given states: the alpha goes from `from` to `to` over the
// state's length (eased), and stays at `to` once the state ends. Lets screens whose animators only carry
// events (the loading screen) fade in and out from data.
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/ui/canvas.h"

namespace by {

struct StateAlpha {
  std::string state;
  float from = 0;
  float to = 1;

  template <class D> static void Describe(D& d) {
    d("state", &StateAlpha::state);
    d("from", &StateAlpha::from);
    d("to", &StateAlpha::to);
  }
};

class StateFade : public Behaviour {
 public:
  Ref<Animator> animator;
  Ref<CanvasGroup> group;
  std::vector<StateAlpha> states;

  template <class D> static void Describe(D& d) {
    d("animator", &StateFade::animator);
    d("group", &StateFade::group);
    d("states", &StateFade::states);
  }

  // The alpha for a state at a normalised time, or a negative value for a state not listed.
  float AlphaFor(const std::string& state, float normalizedTime) const;

 protected:
  void LateUpdate() override;
};

}  // namespace by
