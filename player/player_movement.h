#pragma once
// Moves a character's capsule mover from a requested direction: the joystick and W, A, S, D for the
// player, or a direction that a computer controller writes every frame (farmers, sheep, race bots).
// Gravity accumulates while the mover is off the ground; the character turns towards where it walks.
#include "platform/core/behaviour.h"
#include "things/movement_input.h"

namespace by {

class CharacterController;
class InGameControllerBase;
class Joystick;

class PlayerMovement : public Behaviour, public IMovementInput {
 public:
  float speed = 3;            // base speed, units per second
  float rotationSpeed = 90;   // degrees per second
  float gravityValue = -9.81f;

  // Requested direction of motion; computer controllers write it before every frame.
  Vec3 InputDirection{0};
  // No motion from input and no turning; gravity and AdditionalForce still act.
  bool DisableInput = false;
  // Velocity added to every move (knock-back).
  Vec3 AdditionalForce{0};

  template <class D> static void Describe(D& d) {
    d("speed", &PlayerMovement::speed);
    d("rotationSpeed", &PlayerMovement::rotationSpeed);
    d("applyUserControls", &PlayerMovement::applyUserControls);
    d("gravityValue", &PlayerMovement::gravityValue);
  }

  bool ApplyUserControls() const { return applyUserControls; }
  // Switching user control off also clears the input direction.
  void SetApplyUserControls(bool value);
  bool HasInput() const override;
  // The mover's velocity after the last move.
  Vec3 Velocity() const { return velocity_; }
  float CurrentSpeed() const { return currentSpeed_; }
  Vec3 GravityVelocity() const { return gravityVelocity_; }

  // Mounts and creatures change the pace through this.
  void SetSpeedMultiplier(float multiplier);
  // The speed upgrade's hook: the fraction it adds to the base speed.
  void OnSpeedUpgraded(float upgradedValue);
  float UpgradedValue() const { return upgradedValue_; }

  Joystick* joystick() const;
  void SetJoystick(Joystick* joystick);

  // (x, 0, y) of the joystick's direction; zero without a joystick.
  static Vec3 GetJoistickVector(const Joystick* joystick);
  // W, A, S, D as a sum of unit steps on the ground plane.
  static Vec3 GetKeyBoard();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool applyUserControls = true;

  bool InGame() const;
  Vec3 UserInput() const;
  void Move(Vec3 input, float dt);
  void TurnTowards(Vec3 direction, float dt);
  void RecomputeSpeed();

  Ref<CharacterController> characterController_;
  Ref<Joystick> joystick_;
  Ref<InGameControllerBase> inGameController_;
  float currentSpeed_ = 3;
  float lastSpeedMultiplier_ = 1;
  float upgradedValue_ = 0;
  Vec3 gravityVelocity_{0};
  Vec3 velocity_{0};
  bool groundedPlayer_ = false;
};

}  // namespace by
