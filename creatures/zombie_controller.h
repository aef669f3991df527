#pragma once
// A zombie: it walks up to the player, and once it has found them (came close, or was seen on screen
// while near enough) it steals: it goes to the closest factory whose output holds things, fills its
// backpack there and from the ground, and carries the loot home, where it vanishes with it after a few
// seconds. Three hits of the player's attacking unit kill it: each hit that leaves it alive drops one
// stolen thing, death drops everything and pays the player.
#include <vector>

#include "creatures/creature_effects.h"
#include "mining/attack_target_unit.h"

namespace by {

class AIMovementController;
class Animator;
class BackPackController;
class CharacterController;
class DropItemController;
class DropItemPickUpUnit;
class FactoryController;
class ZombieController;

// On the zombie's rendered part: tells the zombie, once, that a camera sees it.
class ZombieBecameVisualInvoker : public Behaviour {
 public:
  void Initialize(ZombieController* controller);

 protected:
  void Update() override;

 private:
  Ref<ZombieController> zombieController_;
};

class ZombieController : public AttackTargetUnit {
 public:
  enum class ZombieStates { FindPlayer = 0, PickResources = 1, ReturnHome = 2 };
  static constexpr int kMaxHealth = 3;
  static constexpr float kFindPlayerPeriod = 0.3f;
  static constexpr float kPickResourcesPeriod = 0.4f;
  static constexpr float kReturnHomePeriod = 0.3f;
  static constexpr float kSeenSearchDelay = 1;

  float maxDistanceToBecameVisibleOnVisible = 50;  // squared
  float sqrDistanceToGetNotified = 10;
  float timeToExit = 3;
  int rewardedGemsCount = 10;
  std::shared_ptr<Asset> soundConfig;  // death sound

  template <class D> static void Describe(D& d) {
    AttackTargetUnit::Describe(d);
    d("maxDistanceToBecameVisibleOnVisible", &ZombieController::maxDistanceToBecameVisibleOnVisible);
    d("sqrDistanceToGetNotified", &ZombieController::sqrDistanceToGetNotified);
    d("timeToExit", &ZombieController::timeToExit);
    d("rewardedGemsCount", &ZombieController::rewardedGemsCount);
    d("soundConfig", &ZombieController::soundConfig);
  }

  // Puts it on the ground near where it stands, grows it in and starts the hunt; at its start and on
  // every reuse by the spawner.
  void SetUp();
  void DoDamage(AttackingUnit* attackingUnit, int damage) override;
  bool IsAlife() const override { return health_ > 0; }
  void OnBecameVisibleToPlayer();

  ZombieStates State() const { return currentState_; }
  int Health() const { return health_; }
  Vec3 HomePosition() const { return homePosition_; }
  BackPackController* BackPack() const { return backPack_.get(); }
  FactoryController* TargetFactory() const { return targetFactory_.get(); }
  float ExitTime() const { return exitTime_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FindPlayerStep(float dt);
  void PickResourcesStep(float dt);
  void ReturnHomeStep(float dt);
  void FinishSearch();
  Routine FinishSearchAfter(float seconds);
  void GoHome();
  void WalkTo(Vec3 point);
  void WalkNear(Vec3 point, float radius);
  FactoryController* ClosestFactoryWithOutput();
  void DropOne();
  void Die();
  Routine HideAfterDeath();
  Routine VanishWithLoot();
  float SqrDistanceToPlayer() const;
  void SetPickingUp(bool on);

  Ref<Animator> selfAnimator_;
  creature_effects::Boxes boxes_;
  Vec3 homePosition_{0};
  ZombieStates currentState_ = ZombieStates::FindPlayer;
  float nextUpdateDelay_ = 0;
  Ref<GameObject> playerTransform_;
  bool isVisible_ = false;
  Ref<ZombieBecameVisualInvoker> visualInvoker_;
  Ref<FactoryController> targetFactory_;
  Ref<BackPackController> backPack_;
  std::vector<Ref<FactoryController>> factories_;
  float exitTime_ = 0;
  int health_ = kMaxHealth;
  bool setUp_ = false;
  Ref<DropItemController> dropItemController_;
  Ref<AIMovementController> movementController_;
  Ref<CharacterController> characterController_;
  Ref<DropItemPickUpUnit> pickUpUnit_;
};

}  // namespace by
