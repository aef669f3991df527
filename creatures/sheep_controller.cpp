/*
 * Runs the sheep as a state machine on one countdown: StepState lowers progressCheckDelay_ each
 * frame, and a state hands over once it runs out. A hit interrupts whatever state is current,
 * takes a portion of wool and starts a flight with a fast and then a tired phase, after which the
 * sheep is back in Idle. Regrowth runs beside this on its own timer, which hits restart. Movement
 * goes through WalkTo, which also records the destination that the arrival test measures against.
 */
#include "creatures/sheep_controller.h"

#include "creatures/ai_movement_controller.h"
#include "mining/attacking_unit.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "player/player_movement.h"
#include "things/drop_item_controller.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(SheepController);

namespace {
constexpr float kWoolTweenSeconds = 0.5f;
// Compared with a squared speed, so the walking animation needs a speed above about 0.45.
constexpr float kSqrMovingSpeed = 0.2f;
constexpr float kSqrAtSpot = 1;
constexpr float kStartEatDelay = 0.2f;

// A random point of the unit ball, flattened onto the ground.
Vec3 RandomGroundPoint() {
  Vec3 p;
  // Rejection sampling: points of the cube outside the unit ball are drawn again. Dropping the
  // height afterwards makes spots near the centre likelier than spots at the rim, and the result
  // is never longer than 1.
  do p = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
  while (SqrMagnitude(p) > 1);
  return {p.x, 0, p.z};
}
}  // namespace

void SheepController::Awake() {
  AttackTargetUnit::Awake();
  boxes_.Collect(gameObject());
  sheepAnimator_ = GetComponentInChildren<Animator>();
  movementController_ = GetComponent<AIMovementController>();
  movement_ = GetComponent<PlayerMovement>();
  healthCount_ = maxHealthCount;
  // A zone set in the data wins; the lookup by name is only the fallback.
  if (!walkZone) walkZone = World::Get().Find("SheepWalkZone");
  if (movementController_) movementController_->Initialize();
}

void SheepController::Start() { FindSceneService(dropItemController_); }

// Without a zone the sheep's present position is the centre, so its grazing area moves along with
// it.
Vec3 SheepController::ZoneCentre() const {
  return walkZone ? walkZone->transform().position() : transform().position();
}

void SheepController::WalkTo(Vec3 point) {
  destinationPoint_ = point;
  if (movementController_) movementController_->SetDestinationPoint(point);
}

void SheepController::Update() {
  float dt = Time::deltaTime();
  Regrow(dt);
  StepState(dt);
}

// Adds one portion each time the countdown drops below zero. With the default 10 seconds and 3
// portions, a bare sheep has 1 after about 10 seconds, 2 after 20 and is full after 30. At full
// wool the timer stands still, and Hit sets it anew.
void SheepController::Regrow(float dt) {
  if (healthCount_ >= maxHealthCount) return;
  nextRegenerationTime_ -= dt;
  if (nextRegenerationTime_ >= 0) return;
  // Tested before the increment, because only the step from 0 to 1 brings the wool back into view.
  // The running tween is killed first so that a shrink still under way does not fight the growth.
  if (healthCount_ == 0 && woolTransform) {
    woolTransform->SetActive(true);
    Tweens::Get().Kill(woolTransform->transform());
    Tween::Scale(woolTransform->transform(), Vec3(1), kWoolTweenSeconds);
  }
  ++healthCount_;
  nextRegenerationTime_ = regenerationTime;
}

// Movement and animation share one factor so that the legs keep time with the ground speed; 1 is
// the normal walk.
void SheepController::SetRunPace(float pace) {
  if (movement_) movement_->SetSpeedMultiplier(pace);
  if (sheepAnimator_) sheepAnimator_->speed = pace;
}

void SheepController::StepState(float dt) {
  progressCheckDelay_ -= dt;
  // The countdown starts at 0, so a new sheep picks its first spot on its first update.
  bool due = progressCheckDelay_ <= 0;
  switch (sheepState_) {
    case SheepStates::Idle: {
      if (!due) break;
      Vec3 spot = ZoneCentre() + RandomGroundPoint() * walkZoneRadius;
      // The random spot may lie off the walkable ground, so the nearest walkable point is
      // preferred and the raw spot is used only when none is found.
      auto ground = movementController_ ? movementController_->NearestWalkable(spot, walkZoneRadius) : std::nullopt;
      WalkTo(ground.value_or(spot));
      progressCheckDelay_ = kGoToEatCheck;
      sheepState_ = SheepStates::GoToEat;
      break;
    }
    case SheepStates::GoToEat: {
      // The animation follows the real velocity each frame, while arrival is tested only every
      // kGoToEatCheck seconds.
      bool moving = movement_ && SqrMagnitude(movement_->Velocity()) > kSqrMovingSpeed;
      if (sheepAnimator_) sheepAnimator_->SetBool("IsMoving", moving);
      if (!due) break;
      progressCheckDelay_ = kGoToEatCheck;
      if (SqrMagnitude(destinationPoint_ - transform().position()) < kSqrAtSpot) {
        if (sheepAnimator_) sheepAnimator_->SetBool("IsMoving", false);
        if (movementController_) movementController_->Stop();
        progressCheckDelay_ = kStartEatDelay;
        sheepState_ = SheepStates::StartEat;
      }
      break;
    }
    case SheepStates::StartEat:
      if (!due) break;
      if (sheepAnimator_) sheepAnimator_->SetTrigger("StartEat");
      progressCheckDelay_ = Random::Range(eatingTime.x, eatingTime.y);
      sheepState_ = SheepStates::Eating;
      break;
    case SheepStates::Eating:
      if (!due) break;
      if (sheepAnimator_) sheepAnimator_->SetTrigger("StopEat");
      progressCheckDelay_ = delayAfterEating;
      sheepState_ = SheepStates::Idle;
      break;
    // The destination is renewed for as long as the phase lasts. With the defaults the sheep runs
    // 3 seconds at pace 2, then 3 seconds at 1.3.
    case SheepStates::FastRunningFromPlayer:
      if (!due) {
        Flee();
        break;
      }
      sheepState_ = SheepStates::SlowRunningFromPlayer;
      progressCheckDelay_ = tiredRunFromPlayerTime;
      SetRunPace(tiredRunSpeedCoefficient);
      break;
    case SheepStates::SlowRunningFromPlayer:
      if (!due) {
        Flee();
        break;
      }
      sheepState_ = SheepStates::Idle;
      progressCheckDelay_ = delayAfterEating;
      // The pace must go back to 1 here, or the next grazing walk would keep the tired run's
      // speed.
      SetRunPace(1);
      if (movementController_) movementController_->Stop();
      if (sheepAnimator_) sheepAnimator_->SetBool("IsMoving", false);
      break;
  }
}

// Away from the hitter; where nothing is walkable ahead, past the hitter's side instead.
void SheepController::Flee() {
  // Picks a new destination at most once per kFleeStep, since StepState calls this every frame of
  // the flight.
  nextRunFromPlayerDelay_ -= Time::deltaTime();
  if (nextRunFromPlayerDelay_ > 0) return;
  nextRunFromPlayerDelay_ = kFleeStep;
  Vec3 here = transform().position();
  Vec3 from = enemyTransform_ ? enemyTransform_->transform().position() : here;
  Vec3 away = here - from;
  // With no hitter, or one at the very same position, the difference is zero and cannot be
  // normalized, so the sheep runs the way it faces.
  away = SqrMagnitude(away) > 0 ? glm::normalize(away) : transform().forward();
  auto nearest = [&](Vec3 p) {
    return movementController_ ? movementController_->NearestWalkable(p, kFleeDistance) : std::optional<Vec3>(p);
  };
  auto target = nearest(here + away * kFleeDistance);
  if (!target) target = nearest(here - away * kFleeDistance);
  // When neither side has walkable ground, the previous destination stays in force.
  if (target) WalkTo(*target);
}

// The damage amount is ignored: every hit costs one portion. Listeners are told last, so they see
// the wool count and state the hit left behind.
void SheepController::DoDamage(AttackingUnit* attackingUnit, int) {
  Hit(attackingUnit ? &attackingUnit->transform() : nullptr);
  PlayHit();
  OnReceiveDamage.SafeInvoke(attackingUnit, this);
}

void SheepController::Hit(Transform* hiter) {
  creature_effects::PlaySound(sheepSoundConfig);
  enemyTransform_ = hiter ? &hiter->gameObject() : nullptr;
  if (sheepAnimator_) {
    // Eating triggers still pending would otherwise play after the hit and pull the animation out
    // of the run.
    sheepAnimator_->ResetTrigger("StartEat");
    sheepAnimator_->ResetTrigger("StopEat");
    sheepAnimator_->SetTrigger("Hit");
  }
  // A bare sheep drops nothing but still flees. At the defaults a full sheep gives 3 hits of 2
  // pieces, 6 in all.
  if (healthCount_ > 0) {
    --healthCount_;
    if (healthCount_ == 0 && woolTransform) {
      Tweens::Get().Kill(woolTransform->transform());
      Tween::Scale(woolTransform->transform(), Vec3(0), kWoolTweenSeconds);
    }
    for (int i = 0; i < woolPerHit; ++i)
      creature_effects::DropNew(FindSceneService(dropItemController_), spawnedWoolConfig, transform().position());
  }
  boxes_.Flash();
  // Each hit restarts the wait for regrowth, even on a bare sheep.
  nextRegenerationTime_ = regenerationTime;
  progressCheckDelay_ = runFromPlayerTime;
  sheepState_ = SheepStates::FastRunningFromPlayer;
  if (sheepAnimator_) sheepAnimator_->SetBool("IsMoving", true);
  SetRunPace(kFastRunSpeed);
  // Clearing the throttle lets the Flee below choose a destination at once, even if the last
  // flight step was a moment ago.
  nextRunFromPlayerDelay_ = 0;
  Flee();
}

}  // namespace by
