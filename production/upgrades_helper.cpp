/*
 * Caches one upgrade's value for its owner: Initialize finds the unit, subscribes and evaluates
 * once, and later increases come back through Evaluate, which refreshes the value before raising
 * OnUpgraded.
 */
#include "production/upgrades_helper.h"

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/user_unit.h"

namespace by {

void UpgradesHelper::Initialize(by::UpgradeType type, std::function<void()> onUpgraded, const Component& owner) {
  type_ = type;
  unit_ = owner.GetComponentInParent<UserUnit>();
  // Scenes run without the game's services (tools, engine tests) have no upgrades to follow.
  if (!unit_ || !Game::initialized()) return;
  // Subscribed ahead of the first Evaluate below, so the callback hears of the starting value too.
  if (onUpgraded) OnUpgraded.Subscribe(&owner, std::move(onUpgraded));
  subscription_ = Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(
      &owner, [this](by::UpgradeType increased) { Evaluate(increased); });
  Evaluate(type);
}

void UpgradesHelper::Evaluate(by::UpgradeType type) {
  if (type != type_) return;
  value_ = unit_ ? unit_->GetUpgradedCharacteristicsValue(type_) : 0.0f;
  OnUpgraded.SafeInvoke();
}

void UpgradesHelper::InvokeDestroy() { subscription_.Unsubscribe(); }

}  // namespace by
