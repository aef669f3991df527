/*
 * Keeps a list of targets per world, which attackers search, and applies damage to a target's
 * optional durability. A target enters the list in Awake and leaves it in OnDestroy, so a subclass
 * overriding either must call the base version.
 */
#include "mining/attack_target_unit.h"

#include <algorithm>

#include "mining/mining_sounds.h"
#include "platform/core/world.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT(AttackTargetUnit);

namespace {
// The targets of one world: they go with it.
struct AttackTargets {
  explicit AttackTargets(World&) {}
  std::vector<AttackTargetUnit*> list;
};
}  // namespace

const std::vector<AttackTargetUnit*>& AttackTargetUnit::AllTargetUnits() {
  return World::Get().Module<AttackTargets>().list;
}

void AttackTargetUnit::Awake() {
  World::Get().Module<AttackTargets>().list.push_back(this);
  durability_ = GetComponent<by::Durability>();
}

void AttackTargetUnit::OnDestroy() {
  // The list may already be gone along with its world, hence the check.
  if (auto* targets = World::Get().FindModule<AttackTargets>()) std::erase(targets->list, this);
}

void AttackTargetUnit::DoDamage(AttackingUnit* attackingUnit, int damage) {
  // Not clamped: 1 left minus 2 gives -1, which IsAlife also counts as dead.
  if (durability_) durability_->SetCurrentDurability(durability_->CurrentDurability() - damage);
  OnReceiveDamage.SafeInvoke(attackingUnit, this);
}

bool AttackTargetUnit::IsAlife() const { return !durability_ || durability_->CurrentDurability() > 0; }

void AttackTargetUnit::PlayHit() const {
  if (!hitConfig) return;
  auto* ui = GameUIController::Instance();
  if (auto* player = ui ? ui->GetComponent<ISoundEventPlayer>() : nullptr) player->Play(hitConfig);
}

}  // namespace by
