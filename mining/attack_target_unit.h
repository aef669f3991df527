#pragma once
// Something the character can hit: a sheep, a zombie. Every live target is listed in creation order for
// the attackers to choose from; creatures specialise the damage handling.
#include <memory>
#include <vector>

#include "mining/durability.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/registry.h"

namespace by {

class AttackingUnit;

class AttackTargetUnit : public Behaviour {
 public:
  std::shared_ptr<Asset> hitConfig;  // the hit's sound event, or none
  Event<AttackingUnit*, AttackTargetUnit*> OnReceiveDamage;

  template <class D> static void Describe(D& d) { d("hitConfig", &AttackTargetUnit::hitConfig); }

  // Every live target of the world, in creation order.
  static const std::vector<AttackTargetUnit*>& AllTargetUnits();

  by::Durability* DurabilityBehaviour() const { return durability_.get(); }
  // Lowers the durability (when it has one) and tells the listeners.
  virtual void DoDamage(AttackingUnit* attackingUnit, int damage);
  // Always without a durability; else while durability is left.
  virtual bool IsAlife() const;
  // Plays the hit sound through the interface's sound player; the creatures call it from DoDamage.
  void PlayHit() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<by::Durability> durability_;
};

}  // namespace by
