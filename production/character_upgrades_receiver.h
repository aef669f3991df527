#pragma once
// On the player's character: hands the current value of each character upgrade to the part it improves
// (the movement's speed, the backpack's capacity, the mining unit's extra chance), at once and after
// every purchase.
#include "platform/core/behaviour.h"
#include "production/upgrades_helper.h"

namespace by {

class CharacterUpgradesReceiver : public Behaviour {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  UpgradesHelper speed_, backpack_, mineExtraChance_;
};

}  // namespace by
