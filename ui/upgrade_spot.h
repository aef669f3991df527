#pragma once
// A place in the level where the character can buy upgrades: while the player stands in its trigger the
// level interface shows the button that opens the upgrades panel; walking away closes the panel. Off when
// the remote configuration disables upgrades.
#include "platform/core/behaviour.h"

namespace by {

class UpgradeSpot : public Behaviour {
 public:
  bool playerInside() const { return playerInside_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
  void OnDisable() override;

 private:
  void Leave();

  bool playerInside_ = false;
};

}  // namespace by
