#pragma once
// Plays the attack animation at every hit of the unit.
#include "mining/attacking_unit.h"
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"

namespace by {

class AttackingUnitVisual : public Behaviour {
 public:
  static constexpr const char* AnimatorAttack = "Attack";

  Ref<Animator> animator;  // the one on this object when unset
  Ref<AttackingUnit> attackingUnit;  // the one on this object when unset

  template <class D> static void Describe(D& d) {
    d("animator", &AttackingUnitVisual::animator);
    d("attackingUnit", &AttackingUnitVisual::attackingUnit);
  }

  void ChangeAnimator(Animator* newAnimator) { animator = newAnimator; }

 protected:
  void Awake() override;
};

}  // namespace by
