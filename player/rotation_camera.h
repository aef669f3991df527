#pragma once
// An orbit camera turned by touch or mouse: dragging turns it by hand, a finger resting away from the
// screen's centre turns it on its own (depending on the mode), and it can turn back to where it began.
// It orbits the rotation-point transform, or the settings' point, keeping its distance.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/serialize.h"
#include "player/input_info.h"
#include "player/rotation_camera_settings.h"

namespace by {

class Camera;

class RotationCamera : public Behaviour {
 public:
  enum class RotationMode { Auto = 0, Manual = 10, AutoOnHitAndManual = 20 };

  RotationMode mode = RotationMode::Auto;
  Ref<GameObject> rotationPointTransform;  // orbit centre; may be empty
  std::shared_ptr<by::RotationCameraSettings> rotationCameraSettings;
  int hitMask = ~(1 << 2);  // layers a press may hit (all but "Ignore Raycast")
  std::vector<std::string> skipTags;  // hits on objects with these tags do not count
  bool AllowUserRotation = true;

  template <class D> static void Describe(D& d) {
    d("mode", &RotationCamera::mode);
    d("rotationPointTransform", &RotationCamera::rotationPointTransform);
    d("rotationCameraSettings", &RotationCamera::rotationCameraSettings);
    d("hitMask", &RotationCamera::hitMask);
    d("skipTags", &RotationCamera::skipTags);
  }

  RotationMode Mode() const { return mode; }
  void SetMode(RotationMode m) { mode = m; }
  int HitMask() const { return hitMask; }
  void SetHitMask(int mask) { hitMask = mask; }
  // The asset set in the scene; SetCurrentSettings overrides it while set (null clears the override).
  const std::shared_ptr<by::RotationCameraSettings>& RotationCameraSettings() const { return rotationCameraSettings; }
  void SetRotationCameraSettings(std::shared_ptr<by::RotationCameraSettings> s) { rotationCameraSettings = std::move(s); }
  void SetCurrentSettings(std::shared_ptr<by::RotationCameraSettings> s) { currentRotationCameraSettings_ = std::move(s); }
  const by::RotationCameraSettings* SettingsInForce() const;

  // Input is ignored until the camera has started and while it turns back to its start.
  bool StopUpdateCamera() const;
  // A press is being followed.
  bool IsRotating() const { return lastMousePosition_.has_value(); }
  // The followed press turns the camera by hand.
  bool IsInManualMode() const { return IsRotating() && mode != RotationMode::Auto && !hasHit_; }
  bool hasHit() const { return hasHit_; }
  Vec3 OrbitCentre() const;

  // Stops what it is doing and turns back to the rotation it had on creation, 90 degrees a second.
  void RotateToStartPosition();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Press(const InputInfo& info);
  void Drag(const InputInfo& info);
  void Release(const InputInfo& info);
  void Forget();
  bool HitsObject(Vec2 screenPoint) const;
  bool InsideUsableArea(Vec2 screenPoint) const;
  void ManualTurn();
  void AutoTurn(Vec2 pointer, float dt);
  // Turns to the rotation and puts the camera back on its orbit at the distance it had.
  void TurnTo(Quat rotation);
  Routine ReturnToStart();

  std::optional<Vec2> lastMousePosition_;
  std::optional<Vec2> previusMousePosition_;
  std::optional<int> currentTouchId_;
  std::shared_ptr<by::RotationCameraSettings> currentRotationCameraSettings_;
  Ref<Camera> camera_;
  Quat startRotation_{kIdentity};
  bool hasHit_ = false;
  bool started_ = false;
  RoutineHandle returning_;
};

template <>
struct EnumNames<RotationCamera::RotationMode> {
  static const std::vector<std::pair<RotationCamera::RotationMode, const char*>>* Get();
};

}  // namespace by
