#pragma once
// The finish camera's pivot: once the level is finished the player can turn it by dragging; left alone
// for a while it turns by itself and its vertical angle eases back to rest.
#include <limits>

#include "core/in_game_controller_base.h"
#include "platform/core/event.h"

namespace by {

class FinishCameraController : public Behaviour {
 public:
  // Pointer pixels per unit of pointer axis.
  static constexpr float kPixelsPerAxisUnit = 10;
  static constexpr float kSmoothTime = 2;

  Ref<GameObject> invisibleCameraOrigin;  // child pivot that carries the vertical angle
  float turnSpeed = 3;                    // degrees per unit of pointer movement
  float verticalRotMin = -80;
  float verticalRotMax = 80;
  bool detachOnFinish = true;
  float autoRotateLockDelay = 2;  // game seconds without a touch before turning by itself
  float autoRotateSpeed = 0.05f;  // per frame, times turnSpeed

  template <class D> static void Describe(D& d) {
    d("invisibleCameraOrigin", &FinishCameraController::invisibleCameraOrigin);
    d("turnSpeed", &FinishCameraController::turnSpeed);
    d("verticalRotMin", &FinishCameraController::verticalRotMin);
    d("verticalRotMax", &FinishCameraController::verticalRotMax);
    d("detachOnFinish", &FinishCameraController::detachOnFinish);
    d("autoRotateLockDelay", &FinishCameraController::autoRotateLockDelay);
    d("autoRotateSpeed", &FinishCameraController::autoRotateSpeed);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnChangeInGameState(GameState state);
  void TurnByPointer(Vec2 axis);
  void TurnByItself();
  void AddYaw(float degrees);

  Ref<InGameControllerBase> gameController;
  float lockAutoRoatateTime = std::numeric_limits<float>::lowest();
  Quat originStartRotation = kIdentity;
  float smoothDampVelocity = 0;
  Subscription stateSubscription_;
};

}  // namespace by
