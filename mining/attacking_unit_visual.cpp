/*
 * Triggers the attack animation from the unit's hit event; the handler reads the animator at each
 * hit, so ChangeAnimator needs no new subscription.
 */
#include "mining/attacking_unit_visual.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(AttackingUnitVisual);

void AttackingUnitVisual::Awake() {
  if (!attackingUnit) attackingUnit = GetComponent<AttackingUnit>();
  if (!animator) animator = GetComponent<Animator>();
  if (!attackingUnit) return;
  attackingUnit->OnDoDamage.Subscribe(this, [this](AttackingUnit*, AttackTargetUnit*) {
    if (animator) animator->SetTrigger(AnimatorAttack);
  });
}

}  // namespace by
