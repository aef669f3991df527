#pragma once
// A sheep grazing in its walk zone: it picks a spot, walks there, eats and idles. The player's attacking
// unit shears it: each hit drops wool until it is bare, and the sheep flees from the hitter for a few
// seconds; its wool grows back one portion at a time.
#include "creatures/creature_effects.h"
#include "mining/attack_target_unit.h"

namespace by {

class AIMovementController;
class Animator;
class DropItemController;
class PlayerMovement;

class SheepController : public AttackTargetUnit {
 public:
  enum class SheepStates { Idle = 0, GoToEat = 1, StartEat = 2, Eating = 3, FastRunningFromPlayer = 4, SlowRunningFromPlayer = 5 };
  static constexpr float kFastRunSpeed = 2;
  static constexpr float kGoToEatCheck = 0.4f;
  static constexpr float kFleeStep = 0.3f;
  static constexpr float kFleeDistance = 3;

  std::shared_ptr<Asset> sheepSoundConfig;
  ThingConfigPtr spawnedWoolConfig;
  int maxHealthCount = 3;
  Ref<GameObject> woolTransform;
  Ref<GameObject> walkZone;
  float walkZoneRadius = 7;
  Vec2 eatingTime{8, 12};
  float delayAfterEating = 4;
  float regenerationTime = 10;
  float tiredRunSpeedCoefficient = 1.3f;
  float runFromPlayerTime = 3;
  float tiredRunFromPlayerTime = 3;
  int woolPerHit = 2;

  template <class D> static void Describe(D& d) {
    AttackTargetUnit::Describe(d);
    d("sheepSoundConfig", &SheepController::sheepSoundConfig);
    d("spawnedWoolConfig", &SheepController::spawnedWoolConfig);
    d("maxHealthCount", &SheepController::maxHealthCount);
    d("woolTransform", &SheepController::woolTransform);
    d("walkZone", &SheepController::walkZone);
    d("walkZoneRadius", &SheepController::walkZoneRadius);
    d("eatingTime", &SheepController::eatingTime);
    d("delayAfterEating", &SheepController::delayAfterEating);
    d("regenerationTime", &SheepController::regenerationTime);
    d("tiredRunSpeedCoefficient", &SheepController::tiredRunSpeedCoefficient);
    d("runFromPlayerTime", &SheepController::runFromPlayerTime);
    d("tiredRunFromPlayerTime", &SheepController::tiredRunFromPlayerTime);
    d("woolPerHit", &SheepController::woolPerHit);
  }

  const ThingConfigPtr& WoolConfig() const { return spawnedWoolConfig; }
  int HealthCount() const { return healthCount_; }
  SheepStates State() const { return sheepState_; }
  Vec3 DestinationPoint() const { return destinationPoint_; }

  // A hit by `hiter`: wool drops while there is any, and the sheep runs.
  void Hit(Transform* hiter);
  void DoDamage(AttackingUnit* attackingUnit, int damage) override;
  // Shearing never ends a sheep.
  bool IsAlife() const override { return true; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Regrow(float dt);
  void StepState(float dt);
  void Flee();
  void SetRunPace(float pace);
  void WalkTo(Vec3 point);
  Vec3 ZoneCentre() const;

  int healthCount_ = 0;
  SheepStates sheepState_ = SheepStates::Idle;
  Vec3 destinationPoint_{0};
  float nextRegenerationTime_ = 0;
  float progressCheckDelay_ = 0;
  float nextRunFromPlayerDelay_ = 0;
  Ref<GameObject> enemyTransform_;
  creature_effects::Boxes boxes_;
  Ref<Animator> sheepAnimator_;
  Ref<AIMovementController> movementController_;
  Ref<PlayerMovement> movement_;
  Ref<DropItemController> dropItemController_;
};

}  // namespace by
