#pragma once
// A hidden menu that a three-finger tap shorter than 0.66 s toggles.
#include <optional>

#include "platform/core/behaviour.h"

namespace by {

class HidenMenu : public Behaviour {
 public:
  Ref<GameObject> content;
  bool pauseOnActivation = false;  // kept for the layouts that set it; nothing acts on it
  std::optional<float> zeroCountTime;
  std::optional<float> treeCountTime;
  bool currentTimePause = false;

  template <class D> static void Describe(D& d) {
    d("content", &HidenMenu::content);
    d("pauseOnActivation", &HidenMenu::pauseOnActivation);
  }
  template <class M> static void Methods(M& m) { m("SwitchShow", &HidenMenu::SwitchShow); }

  void SwitchShow();
  void Update() override;
};

}  // namespace by
