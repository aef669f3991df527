#pragma once
// Knock-overs between racers: when two racers touch off the bridges, the one carrying fewer blocks drops
// them all, is pushed away and up, cannot steer for a moment and cannot be knocked over again for a while.
// Equal stacks knock nobody over.
#include <limits>
#include <optional>

#include "platform/core/behaviour.h"

namespace by {

class Animator;
class BackPackController;
class GroundItemController;
class GroundItemPickUpUnit;
class OnTriggerObserver;
class PlayerMovement;

class CharacterStunController : public Behaviour {
 public:
  static constexpr float kStunnedImpact = 0.2f;  // a push stronger than this still stuns
  static constexpr float kPickUpLock = 1;        // seconds a knocked-over racer takes nothing

  float impulseValue = 10;
  float damping = 8;
  float lockInputDelay = 1;
  float stunImmuneTime = 2;
  Ref<OnTriggerObserver> stunTrigger;  // the child volume that meets other racers
  Ref<Animator> animator;

  template <class D> static void Describe(D& d) {
    d("impulseValue", &CharacterStunController::impulseValue);
    d("damping", &CharacterStunController::damping);
    d("lockInputDelay", &CharacterStunController::lockInputDelay);
    d("stunImmuneTime", &CharacterStunController::stunImmuneTime);
    d("stunTrigger", &CharacterStunController::stunTrigger);
    d("animator", &CharacterStunController::animator);
  }

  bool IsStuned() const;
  bool CanBeStunned() const;
  Vec3 Impact() const { return impact_; }
  bool LockedByBridge() const { return bridgesUnder_ > 0; }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void OnMet(Collider* other);
  void KnockOver(const CharacterStunController& other);
  void Push(Vec3 direction);

  Ref<BackPackController> backPack_;
  Ref<PlayerMovement> movement_;
  Ref<GroundItemPickUpUnit> pickUp_;
  Ref<GroundItemController> groundItems_;
  Vec3 impact_{0};
  double lockInputTime_ = std::numeric_limits<float>::lowest();
  double immuneTime_ = std::numeric_limits<float>::lowest();
  int bridgesUnder_ = 0;
  std::optional<bool> lastFall_;
};

}  // namespace by
