/*
 * Each Update settles on a direction, from the player's devices or from what a controller wrote
 * into InputDirection, and Move turns it into a single capsule step that sums walking, gravity and
 * outside force. The walking speed is cached in currentSpeed_ and changes only through
 * RecomputeSpeed. With user controls off the direction is used up every frame, so a controller
 * that stops writing stops the character.
 */
#include "player/player_movement.h"

#include <algorithm>

#include "core/in_game_controller_base.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/joystick.h"
#include "platform/physics/character_controller.h"

namespace by {
namespace {

// Deflections beyond this mean full speed in their direction.
constexpr float kFullSpeedDeflection = 0.01f;
// Compared with a squared length, so it stands for a length of 1e-5.
constexpr float kMinInputSqr = 1e-10f;
// The character turns only once it really moves.
constexpr float kMinTurnSpeed = 0.02f;

}  // namespace

void PlayerMovement::Awake() {
  characterController_ = GetComponent<CharacterController>();
  if (!characterController_) Log::Error("PlayerMovement needs a CharacterController on its object");
  inGameController_ = InGameControllerBase::Find();
  // Replaces the cached default of 3, which would ignore a different base speed.
  RecomputeSpeed();
}

void PlayerMovement::Start() {
  // A controller later in the scene file was not awake yet when this character woke.
  if (!inGameController_) inGameController_ = InGameControllerBase::Find();
  if (!joystick_) joystick_ = World::Get().FindObjectOfType<Joystick>(true);
}

void PlayerMovement::SetApplyUserControls(bool value) {
  applyUserControls = value;
  // Without this the last joystick direction would be walked for one more Update.
  if (!value) InputDirection = Vec3(0);
}

bool PlayerMovement::HasInput() const { return SqrMagnitude(InputDirection) >= kMinInputSqr; }

void PlayerMovement::SetSpeedMultiplier(float multiplier) {
  lastSpeedMultiplier_ = multiplier;
  RecomputeSpeed();
}

void PlayerMovement::OnSpeedUpgraded(float upgradedValue) {
  upgradedValue_ = upgradedValue;
  RecomputeSpeed();
}

// The multiplier also scales the upgrade: speed 3, upgrade 0.5 and multiplier 2 give 2 * (3 + 1.5)
// = 9. Writing to speed alone has no effect until this runs again.
void PlayerMovement::RecomputeSpeed() { currentSpeed_ = lastSpeedMultiplier_ * (speed + speed * upgradedValue_); }

Joystick* PlayerMovement::joystick() const { return joystick_.get(); }
void PlayerMovement::SetJoystick(Joystick* joystick) { joystick_ = joystick; }

Vec3 PlayerMovement::GetJoistickVector(const Joystick* joystick) {
  if (!joystick) return Vec3(0);
  Vec2 d = joystick->Direction();
  return {d.x, 0, d.y};
}

Vec3 PlayerMovement::GetKeyBoard() {
  const Input& input = Input::Get();
  Vec3 v{0};
  if (input.GetKey(Key::W)) v += kForward;
  if (input.GetKey(Key::S)) v -= kForward;
  if (input.GetKey(Key::D)) v += kRight;
  if (input.GetKey(Key::A)) v -= kRight;
  return v;
}

// Without a controller this is false, so the joystick and keys do nothing.
bool PlayerMovement::InGame() const {
  return inGameController_ && inGameController_->GameState() == GameState::InGame;
}

Vec3 PlayerMovement::UserInput() const {
  if (!InGame()) return Vec3(0);
  Vec3 input = GetJoistickVector(joystick_.get()) + GetKeyBoard();
  // W and D together give (1, 0, 1), which shrinks to about 0.71 on each axis, so diagonals are no
  // faster. Tiny input stays as it is, which also keeps a zero vector from being normalized.
  return glm::length(input) > kFullSpeedDeflection ? glm::normalize(input) : input;
}

void PlayerMovement::Update() {
  float dt = Time::deltaTime();
  if (applyUserControls) InputDirection = UserInput();
  Move(InputDirection, dt);
  // Cleared after the move, so the controller's value serves exactly one frame.
  if (!applyUserControls) InputDirection = Vec3(0);
}

void PlayerMovement::Move(Vec3 input, float dt) {
  CharacterController* mover = characterController_.get();
  if (!mover) return;
  float length = glm::length(input);
  Vec3 dir = length > kMinDirection ? input / length : Vec3(0);
  groundedPlayer_ = mover->isGrounded();
  // Fall speed builds up frame by frame: at -9.81, a step of 0.1 s adds -0.981. Landing resets it,
  // so the next fall starts from zero.
  if (!groundedPlayer_) gravityVelocity_.y += gravityValue * dt;
  else if (gravityVelocity_.y < 0) gravityVelocity_.y = 0;
  // A controller may ask for less than full pace but not more: length 0.5 walks at half speed,
  // length 4 at full speed.
  Vec3 walk = DisableInput ? Vec3(0) : dir * std::min(length, 1.0f) * currentSpeed_;
  // One call carries the whole sum, so the velocity read next reflects walking, falling and
  // knock-back together.
  mover->Move((walk + gravityVelocity_ + AdditionalForce) * dt);
  velocity_ = mover->velocity();
  // A character standing pressed against a wall barely moves and so keeps its facing.
  if (!DisableInput && dir != Vec3(0) && glm::length(velocity_) > kMinTurnSpeed) TurnTowards(dir, dt);
}

void PlayerMovement::TurnTowards(Vec3 direction, float dt) {
  Quat target = LookRotation(direction, kUp);
  transform().SetRotation(RotateTowards(transform().rotation(), target, rotationSpeed * dt));
}

BY_COMPONENT(PlayerMovement);

}  // namespace by
