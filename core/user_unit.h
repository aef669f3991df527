#pragma once
// Marks the player's character: every part of the game finds "the player" by this component.
#include <vector>

#include "core/upgrade_type.h"
#include "platform/core/behaviour.h"

namespace by {

class UserUnit : public Behaviour {
 public:
  // The character upgrades that apply to this character (their values come from the upgrades service).
  std::vector<UpgradeType> allowedUpgrades;

  template <class D> static void Describe(D& d) { d("allowedUpgrades", &UserUnit::allowedUpgrades); }

  // The upgrades service's current value of the upgrade when this character allows it, else 0.
  float GetUpgradedCharacteristicsValue(UpgradeType type) const;
};

}  // namespace by
