/*
 * Picks the nearest target anew each update and, once the delay since the last hit has passed,
 * damages it and then tells the listeners. The search is over before DoDamage runs, so a hit may
 * change the target list.
 */
#include "mining/attacking_unit.h"

#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

BY_COMPONENT(AttackingUnit);

void AttackingUnit::Awake() {
  if (!selfTargetUnit) selfTargetUnit = GetComponent<AttackTargetUnit>();
}

AttackTargetUnit* AttackingUnit::ChooseTarget() const {
  AttackTargetUnit* best = nullptr;
  float bestDistance = attackRange * attackRange;
  Vec3 at = transform().position();
  for (AttackTargetUnit* target : AttackTargetUnit::AllTargetUnits()) {
    if (!target->IsAlive() || target == selfTargetUnit.get()) continue;
    float d = SqrDistance(target->transform().position(), at);
    // The second test admits a target exactly at the range: with range 2, a squared distance of 4.
    // On a tie the earlier target stays.
    if (d < bestDistance || (d == bestDistance && !best)) {
      bestDistance = d;
      best = target;
    }
  }
  return best;
}

void AttackingUnit::Update() {
  currentTarget_ = ChooseTarget();
  AttackTargetUnit* target = currentTarget_.get();
  if (!target || Time::time() < lastAttackTime_ + attackDelay) return;
  if (!target->IsAlife()) {
    currentTarget_.reset();
    return;
  }
  lastAttackTime_ = Time::time();
  target->DoDamage(this, 1);
  OnDoDamage.SafeInvoke(this, target);
}

}  // namespace by
