#pragma once
// Parts of a zone that disappear one by one as it is worn down (the crowns of a tree, the stones of a
// pile); the ones left wobble at every hit.
#include <vector>

#include "mining/durability.h"
#include "platform/core/behaviour.h"

namespace by {

class DurabilityVisual : public Behaviour {
 public:
  static constexpr float kHiddenMargin = 0.01f;
  static constexpr float kShrinkSeconds = 0.3f;

  std::vector<Ref<GameObject>> visuals;
  Ref<Durability> durability;  // the zone's; the one on this object or above it when unset

  template <class D> static void Describe(D& d) {
    d("visuals", &DurabilityVisual::visuals);
    d("durability", &DurabilityVisual::durability);
  }

 protected:
  void Start() override;

 private:
  void Apply();
  void Hide(GameObject& visual);
  void Wobble(GameObject& visual);
};

}  // namespace by
