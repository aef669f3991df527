#pragma once
// A door on a bridge: it opens while a racer who may still use the bridge stands in its volume (the
// object's own trigger), and never again for a racer once the bridge has closed behind it.
#include <set>

#include "platform/core/behaviour.h"

namespace by {

class Animator;
class BackPackController;
class BridgeController;
class Collider;

class GateExit : public Behaviour {
 public:
  Ref<Animator> animator;    // its bool "Open"
  Ref<GameObject> door;      // the closed leaf, hidden while open

  template <class D> static void Describe(D& d) {
    d("animator", &GateExit::animator);
    d("door", &GateExit::door);
  }

  bool IsOpen() const { return !activeFor_.empty(); }

 protected:
  void Awake() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void Show();

  std::set<const BackPackController*> banned_;
  std::set<const BackPackController*> activeFor_;
};

}  // namespace by
