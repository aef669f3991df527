/*
 * Runs a thief through three states: it follows the player until noticed or close, walks to
 * factories that have output, then returns home and vanishes with its loot. SetUp puts it in the
 * first state and arms the visibility check, which reports back once. The states share
 * nextUpdateDelay_ as their throttle, so each change of state clears it to make the new state act
 * at once. Hits can end any of this: each takes one health and shakes loot loose, and the last one
 * drops the rest and pays the player.
 */
#include "creatures/zombie_controller.h"

#include <limits>

#include "core/game.h"
#include "core/player_money_controller.h"
#include "core/user_unit.h"
#include "creatures/ai_movement_controller.h"
#include "creatures/creatures_trace.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"
#include "platform/render/data/camera.h"
#include "production/factory_controller.h"
#include "things/back_pack_controller.h"
#include "things/drop_item_controller.h"
#include "things/drop_item_pick_up_unit.h"
#include "things/scene_lookup.h"
#include "ui/game_ui_controller.h"
#include "ui/money_info_block.h"

namespace by {

BY_COMPONENT(ZombieController);
BY_COMPONENT(ZombieBecameVisualInvoker);

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.5f;
// Longer than kShrinkSeconds, so the body has shrunk to nothing before it is moved to the parking
// place.
constexpr double kHiddenWait = 1;
constexpr double kParkWait = 0.2;
constexpr float kSpawnSearchRadius = 15;
constexpr float kFactorySearchRadius = 5;
constexpr float kHomeSearchRadius = 5;
// A squared distance: the zombie counts as home within 1 unit.
constexpr float kSqrAtHome = 1;
const Vec3 kParking{-10, -10, -10};

}  // namespace

// ---- visibility ----

void ZombieBecameVisualInvoker::Initialize(ZombieController* controller) {
  zombieController_ = controller;
  SetEnabled(true);
}

// Watches until the object's position falls inside the camera's view, then switches itself off, so
// each Initialize yields at most one report. Only that single point is tested, not the body's
// extent or anything standing in front of it.
void ZombieBecameVisualInvoker::Update() {
  Camera* camera = Camera::main();
  if (!camera || !zombieController_) return;
  Vec3 v = camera->WorldToViewportPoint(transform().position());
  // Viewport coordinates run from 0 to 1 across the screen, and a z of 0 or less lies behind the
  // camera, where x and y could still look valid.
  if (v.z <= 0 || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) return;
  SetEnabled(false);
  zombieController_->OnBecameVisibleToPlayer();
}

// ---- life ----

void ZombieController::Awake() {
  AttackTargetUnit::Awake();
  selfAnimator_ = GetComponentInChildren<Animator>();
  boxes_.Collect(gameObject());
  backPack_ = GetComponent<BackPackController>();
  movementController_ = GetComponent<AIMovementController>();
  characterController_ = GetComponent<CharacterController>();
  pickUpUnit_ = GetComponent<DropItemPickUpUnit>();
  visualInvoker_ = GetComponentInChildren<ZombieBecameVisualInvoker>(true);
  if (movementController_) movementController_->Initialize();
}

void ZombieController::Start() {
  FindSceneService(dropItemController_);
  // Skipped if SetUp has already run, so that the zombie is not placed and grown a second time.
  if (!setUp_) SetUp();
}

// Prepares a fresh life: full health, scale growing from 0 to 1, and a new home. The character
// controller stays off while the body grows, and its step offset is saved beforehand to be given
// back at the end.
void ZombieController::SetUp() {
  setUp_ = true;
  Transform& t = transform();
  t.SetLocalScale(Vec3(0));
  if (movementController_)
    if (auto ground = movementController_->NearestWalkable(t.position(), kSpawnSearchRadius)) t.SetPosition(*ground);
  float stepOffset = characterController_ ? characterController_->stepOffset : 0;
  if (characterController_) {
    characterController_->stepOffset = 0;
    characterController_->SetEnabled(false);
  }
  gameObject().SetActive(true);
  if (selfAnimator_) selfAnimator_->Play("Idle");
  health_ = kMaxHealth;
  // The callback holds its own reference instead of this, and tests it, because the body may be
  // gone when the tween completes.
  Ref<CharacterController> body = characterController_;
  Tweens::Get().Kill(t);
  Tween::Scale(t, Vec3(1), kGrowSeconds).OnComplete([body, stepOffset] {
    if (!body) return;
    body->SetEnabled(true);
    body->stepOffset = stepOffset;
  });
  // Taken after the move to walkable ground, so that home is a place the zombie can walk back to.
  homePosition_ = t.position();
  currentState_ = ZombieStates::FindPlayer;
  nextUpdateDelay_ = 0;
  isVisible_ = false;
  targetFactory_ = nullptr;
  auto* user = FindObjectOfType<UserUnit>();
  playerTransform_ = user ? &user->gameObject() : nullptr;
  if (visualInvoker_) visualInvoker_->Initialize(this);
  SetPickingUp(true);
}

void ZombieController::SetPickingUp(bool on) {
  if (pickUpUnit_) pickUpUnit_->AbleGetItems = on;
}

float ZombieController::SqrDistanceToPlayer() const {
  // With no player the distance counts as the largest float, so the player seems out of reach
  // instead of at distance zero.
  if (!playerTransform_) return std::numeric_limits<float>::max();
  return SqrMagnitude(playerTransform_->transform().position() - transform().position());
}

void ZombieController::WalkTo(Vec3 point) {
  if (movementController_) movementController_->SetDestinationPoint(point);
}

void ZombieController::WalkNear(Vec3 point, float radius) {
  auto ground = movementController_ ? movementController_->NearestWalkable(point, radius) : std::nullopt;
  WalkTo(ground.value_or(point));
}

void ZombieController::Update() {
  if (!IsAlife()) return;
  if (selfAnimator_ && characterController_) selfAnimator_->SetFloat("Speed", SqrMagnitude(characterController_->velocity()));
  float dt = Time::deltaTime();
  switch (currentState_) {
    case ZombieStates::FindPlayer: FindPlayerStep(dt); break;
    case ZombieStates::PickResources: PickResourcesStep(dt); break;
    case ZombieStates::ReturnHome: ReturnHomeStep(dt); break;
  }
}

// ---- the hunt ----

void ZombieController::FindPlayerStep(float dt) {
  nextUpdateDelay_ -= dt;
  if (nextUpdateDelay_ > 0) return;
  nextUpdateDelay_ = kFindPlayerPeriod;
  if (!playerTransform_) return;
  WalkTo(playerTransform_->transform().position());
  float d = SqrDistanceToPlayer();
  // The limit is compared with a squared distance: a value of 100 would mean 10 units.
  if (isVisible_ && d < maxDistanceToBecameVisibleOnVisible) {
    // Cleared so that later periods do not start the delayed finish again.
    isVisible_ = false;
    StartCoroutine(FinishSearchAfter(kSeenSearchDelay));
  } else if (d < sqrDistanceToGetNotified) {
    FinishSearch();
  }
}

void ZombieController::OnBecameVisibleToPlayer() {
  if (currentState_ != ZombieStates::FindPlayer) return;
  // Seen from too far away, the zombie only remembers it, and FindPlayerStep finishes the search
  // once the distance has shrunk.
  if (SqrDistanceToPlayer() < maxDistanceToBecameVisibleOnVisible) StartCoroutine(FinishSearchAfter(kSeenSearchDelay));
  else isVisible_ = true;
}

Routine ZombieController::FinishSearchAfter(float seconds) {
  co_await WaitSeconds(seconds);
  FinishSearch();
}

void ZombieController::FinishSearch() {
  // A delayed finish may arrive after the search ended another way or after death; it must not
  // restart the theft then.
  if (currentState_ != ZombieStates::FindPlayer || !IsAlife()) return;
  currentState_ = ZombieStates::PickResources;
  nextUpdateDelay_ = 0;
  if (movementController_) movementController_->Stop();
  if (selfAnimator_) selfAnimator_->SetFloat("Speed", 0);
}

// ---- theft ----

FactoryController* ZombieController::ClosestFactoryWithOutput() {
  // The scene is searched only while the list is empty; otherwise the known factories are reused,
  // and their output and distance are read afresh on each call.
  if (factories_.empty())
    for (FactoryController* f : FindObjectsOfType<FactoryController>()) factories_.emplace_back(f);
  FactoryController* best = nullptr;
  float bestSqr = std::numeric_limits<float>::max();
  for (auto& f : factories_) {
    if (!f || !f->gameObject().activeInHierarchy() || f->OutThingsCount() == 0) continue;
    float d = SqrMagnitude(f->OutThingsPosition() - transform().position());
    if (d < bestSqr) bestSqr = d, best = f.get();
  }
  // References to factories that no longer exist are removed after the loop; once none are left,
  // the next call searches the scene again.
  std::erase_if(factories_, [](const Ref<FactoryController>& f) { return !f; });
  return best;
}

void ZombieController::PickResourcesStep(float dt) {
  nextUpdateDelay_ -= dt;
  if (nextUpdateDelay_ > 0) return;
  nextUpdateDelay_ = kPickResourcesPeriod;
  // A full backpack ends the theft whatever the factories still hold.
  if (backPack_ && backPack_->IsFull()) {
    GoHome();
    return;
  }
  // A target is kept while it has output, even if another is closer. If no replacement is found,
  // the old one stays set, which matters for the choice below.
  if (!targetFactory_ || targetFactory_->OutThingsCount() == 0)
    if (FactoryController* found = ClosestFactoryWithOutput()) targetFactory_ = found;
  if (targetFactory_ && targetFactory_->OutThingsCount() > 0) WalkNear(targetFactory_->OutThingsPosition(), kFactorySearchRadius);
  else if (!targetFactory_ && backPack_ && !backPack_->IsEmpty()) GoHome();
  else WalkTo(homePosition_);
}

void ZombieController::GoHome() {
  currentState_ = ZombieStates::ReturnHome;
  // Picking up stops here, so the load does not grow on the way home.
  SetPickingUp(false);
  nextUpdateDelay_ = 0;
  exitTime_ = timeToExit;
}

void ZombieController::ReturnHomeStep(float dt) {
  // Once the time is used up, the vanishing has begun, and this keeps it from being started again.
  if (exitTime_ <= 0) return;
  bool atHome = SqrMagnitude(homePosition_ - transform().position()) < kSqrAtHome;
  // Time away from home does not count, but time already served is kept.
  if (!atHome) {
    WalkNear(homePosition_, kHomeSearchRadius);
    return;
  }
  nextUpdateDelay_ -= dt;
  if (nextUpdateDelay_ > 0) return;
  nextUpdateDelay_ = kReturnHomePeriod;
  WalkNear(homePosition_, kHomeSearchRadius);
  // The first deduction comes on arrival, as the throttle is still clear. With timeToExit at three
  // periods, deductions fall at 0, 1 and 2 periods, so the zombie leaves about two periods after
  // arriving.
  exitTime_ -= kReturnHomePeriod;
  if (exitTime_ <= 0) {
    health_ = -1;
    creatures_trace::ZombieEscaped(gameObject().name, backPack_ ? backPack_->Count() : 0);
    StartCoroutine(VanishWithLoot());
  }
}

Routine ZombieController::VanishWithLoot() {
  Tweens::Get().Kill(transform());
  Tween::Scale(transform(), Vec3(0), kShrinkSeconds);
  co_await WaitSeconds(kShrinkSeconds);
  // The loot goes only after the shrinking has ended, and it is destroyed, not dropped, so the
  // player gets nothing back.
  if (backPack_) backPack_->DestroyAll();
  gameObject().SetActive(false);
}

// ---- hits ----

void ZombieController::DoDamage(AttackingUnit* attackingUnit, int) {
  if (!IsAlife()) return;
  PlayHit();
  boxes_.Flash();
  --health_;
  if (IsAlife()) {
    if (selfAnimator_) selfAnimator_->SetTrigger("Hit");
    if (backPack_ && !backPack_->IsEmpty()) DropOne();
  } else {
    Die();
  }
  OnReceiveDamage.SafeInvoke(attackingUnit, this);
}

// Callers make sure there is a backpack. A new drop is made from the thing's config, and the
// carried one is destroyed.
void ZombieController::DropOne() {
  ThingPtr taken = backPack_->GetThing(nullptr);
  if (!taken) return;
  creature_effects::DropNew(FindSceneService(dropItemController_), taken->Config(), transform().position());
  taken->Destroy();
}

void ZombieController::Die() {
  // Comes before the drops, or the zombie's own pick-up unit could take them back.
  SetPickingUp(false);
  int dropped = 0;
  while (backPack_ && !backPack_->IsEmpty()) {
    DropOne();
    ++dropped;
  }
  if (movementController_) movementController_->Stop();
  StartCoroutine(HideAfterDeath());
  Game::PlayerMoneyController().AddMoney(rewardedGemsCount, "trash", true);
  // The coins appear at the body's position, which is still the place of death, since the move to
  // the parking place comes a second later.
  if (auto* ui = GameUIController::Instance())
    if (MoneyInfoBlock* money = ui->MoneyBlock()) money->SpawnMoneyAtWorld(transform().position(), rewardedGemsCount, 1);
  creature_effects::PlaySound(soundConfig);
  creatures_trace::ZombieKilled(gameObject().name, dropped, rewardedGemsCount);
}

// The whole sequence takes 1.2 seconds: shrinking ends at 0.5, the body is moved away at 1, and it
// is deactivated 0.2 later.
Routine ZombieController::HideAfterDeath() {
  if (selfAnimator_) selfAnimator_->SetEnabled(false);
  Tweens::Get().Kill(transform());
  Tween::Scale(transform(), Vec3(0), kShrinkSeconds);
  co_await WaitSeconds(kHiddenWait);
  transform().SetPosition(kParking);
  co_await WaitSeconds(kParkWait);
  // Switched on again before deactivation, because SetUp plays Idle on this animator without
  // enabling it.
  if (selfAnimator_) selfAnimator_->SetEnabled(true);
  gameObject().SetActive(false);
}

}  // namespace by
