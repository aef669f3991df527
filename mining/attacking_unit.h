#pragma once
// Hits the nearest target within reach, one point of damage at a fixed rhythm, like mining does zones.
#include "mining/attack_target_unit.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class AttackingUnit : public Behaviour {
 public:
  float attackRange = 2;
  float attackDelay = 1;  // least game seconds between two hits
  Ref<AttackTargetUnit> selfTargetUnit;  // never attacked by its own unit; the one on this object when unset

  template <class D> static void Describe(D& d) {
    d("attackRange", &AttackingUnit::attackRange);
    d("attackDelay", &AttackingUnit::attackDelay);
    d("selfTargetUnit", &AttackingUnit::selfTargetUnit);
  }

  Event<AttackingUnit*, AttackTargetUnit*> OnDoDamage;
  AttackTargetUnit* CurrentTarget() const { return currentTarget_.get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  AttackTargetUnit* ChooseTarget() const;

  Ref<AttackTargetUnit> currentTarget_;
  double lastAttackTime_ = kLowestFloat;
};

}  // namespace by
