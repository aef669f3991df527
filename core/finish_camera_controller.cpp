/*
 * Turns the camera's pivot once the level is finished. Each Update first lets a held pointer turn
 * it, which also moves the lock time ahead; only when game time has passed that lock does it turn
 * by itself. Yaw goes to this object and the vertical angle to the optional child pivot, whose
 * rest rotation is recorded in Awake.
 */
#include "core/finish_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/quaternion_extensions.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace by {

BY_COMPONENT(FinishCameraController);

void FinishCameraController::Awake() {
  gameController = InGameControllerBase::Find();
  if (invisibleCameraOrigin) originStartRotation = invisibleCameraOrigin->transform().localRotation();
  // Applying the current state at once covers a level that is already finished when this object
  // awakes.
  stateSubscription_ = InGameControllerBase::Follow(*this, [this](GameState s) { OnChangeInGameState(s); },
                                                    /*applyCurrent=*/true);
}

void FinishCameraController::OnChangeInGameState(GameState state) {
  if (state == GameState::Finished && detachOnFinish) transform().SetParent(nullptr);
}

void FinishCameraController::Update() {
  if (!gameController || gameController->GameState() != GameState::Finished) return;
  const auto& pointers = Input::Get().pointers();
  auto held = std::find_if(pointers.begin(), pointers.end(), [](const Pointer& p) { return p.held; });
  if (held != pointers.end()) TurnByPointer(held->delta / kPixelsPerAxisUnit);
  if (Time::time() > lockAutoRoatateTime) TurnByItself();
}

void FinishCameraController::TurnByPointer(Vec2 axis) {
  AddYaw(axis.x * turnSpeed);
  if (invisibleCameraOrigin) {
    Transform& pivot = invisibleCameraOrigin->transform();
    Vec3 e = pivot.localEulerAngles();
    // Brings the angle into 0 to 360 before the drag, and the next line makes it signed for the
    // clamp: 350 with a drag of 2 at speed 3 gives 344, then -16. Unsigned, it would jump to the
    // upper limit.
    float angle = std::fmod(std::fmod(e.x, 360.0f) + 360.0f, 360.0f) - axis.y * turnSpeed;
    if (angle > 180) angle -= 360;
    pivot.SetLocalEulerAngles(Vec3(std::clamp(angle, verticalRotMin, verticalRotMax), e.y, e.z));
  }
  // Drops the speed left from easing, so the next return to rest starts from a standstill.
  smoothDampVelocity = 0;
  lockAutoRoatateTime = static_cast<float>(Time::time()) + autoRotateLockDelay;
}

void FinishCameraController::TurnByItself() {
  AddYaw(autoRotateSpeed * turnSpeed);
  if (!invisibleCameraOrigin) return;
  Transform& pivot = invisibleCameraOrigin->transform();
  pivot.SetLocalRotation(
      QuaternionExtensions::SmoothDamp(pivot.localRotation(), originStartRotation, smoothDampVelocity, kSmoothTime));
}

void FinishCameraController::AddYaw(float degrees) {
  Vec3 e = transform().eulerAngles();
  transform().SetEulerAngles(Vec3(e.x, e.y + degrees, e.z));
}

}  // namespace by
