#pragma once
// How a behaviour on the character (movement, backpack, mining unit) follows one upgrade's current
// value: the value is evaluated at once and again after every purchase of that upgrade.
#include <functional>

#include "core/upgrade_type.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"

namespace by {

class UserUnit;

class UpgradesHelper {
 public:
  by::UpgradeType UpgradeType() const { return type_; }
  // 0 until known, and always 0 for an owner that is not the player's character.
  float UpgradedValue() const { return value_; }
  // Called after every evaluation.
  Event<> OnUpgraded;

  // Without a UserUnit on the owner (or its parents), or without the game's services, nothing is followed.
  void Initialize(by::UpgradeType type, std::function<void()> onUpgraded, const Component& owner);
  void InvokeDestroy();

 private:
  void Evaluate(by::UpgradeType type);

  by::UpgradeType type_ = UpgradeType::Speed;
  float value_ = 0;
  Ref<UserUnit> unit_;
  Subscription subscription_;
};

}  // namespace by
