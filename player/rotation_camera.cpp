/*
 * Pointer input orbits the camera around a centre. Update first applies automatic turning from the
 * remembered pointer, then passes this frame's press, drag or release to the handlers that keep
 * that memory, and a drag may turn the camera directly. Both kinds of turning end in TurnTo, which
 * keeps the distance to the centre. RotateToStartPosition drops the pointer and starts a coroutine
 * that swings the camera back, and Update stands still until it ends.
 */
#include "player/rotation_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/screen.h"

namespace by {
namespace {

constexpr float kReturnSpeed = 90;  // degrees per second
// The dot product of two unit rotations is the cosine of half the angle between them, so this
// accepts about 0.16 degrees of difference.
constexpr float kSameRotationDot = 0.999999f;

// Lets pitch be clamped across zero: 350 becomes -10.
float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// How far past the inner edge the pointer is, 0 ... 1, on one axis.
float EdgeShare(float v, float half, float inner, float outer) {
  // With inner 0.5 and outer 0.9, a pointer at 0.7 of the half screen gives (0.7 - 0.5) / 0.4 =
  // 0.5. Equal edges give 0 instead of a division by zero.
  float r = std::clamp(std::abs(v) / half, std::min(inner, outer), std::max(inner, outer));
  return inner == outer ? 0.0f : Clamp01((r - inner) / (outer - inner));
}

}  // namespace

const std::vector<std::pair<RotationCamera::RotationMode, const char*>>* EnumNames<RotationCamera::RotationMode>::Get() {
  using M = RotationCamera::RotationMode;
  static const std::vector<std::pair<M, const char*>> names = {
      {M::Auto, "Auto"}, {M::Manual, "Manual"}, {M::AutoOnHitAndManual, "AutoOnHitAndManual"}};
  return &names;
}

void RotationCamera::Awake() { startRotation_ = transform().rotation(); }

void RotationCamera::Start() {
  // Every camera of the scene is enabled by now.
  camera_ = Camera::main();
  started_ = true;
}

// May be null. Update checks this before it calls the handlers, and several of them dereference
// the result without a check of their own.
const by::RotationCameraSettings* RotationCamera::SettingsInForce() const {
  return currentRotationCameraSettings_ ? currentRotationCameraSettings_.get() : rotationCameraSettings.get();
}

bool RotationCamera::StopUpdateCamera() const { return !started_ || returning_.running(); }

Vec3 RotationCamera::OrbitCentre() const {
  if (rotationPointTransform) return rotationPointTransform->transform().position();
  const auto* s = SettingsInForce();
  return s ? s->rotationPoint : Vec3(0);
}

void RotationCamera::Update() {
  if (StopUpdateCamera() || !SettingsInForce()) return;
  bool autoTurns = mode == RotationMode::Auto || (mode == RotationMode::AutoOnHitAndManual && hasHit_);
  // Uses the position stored in an earlier frame, so the camera keeps turning while the pointer
  // rests, until a release forgets it.
  if (lastMousePosition_ && autoTurns) AutoTurn(*lastMousePosition_, Time::deltaTime());
  InputInfo info = InputInfo::GetAnyFirst();
  if (info.InputDounValue) {
    Press(info);
    // A tap that began and ended between two frames is released at once.
    if (info.InputUpValue) Release(info);
  } else if (info.InputHoldValue) {
    Drag(info);
  } else if (info.InputUpValue) {
    Release(info);
  }
}

// hasHit_ may keep its value, because automatic turning also needs lastMousePosition_ and the next
// accepted press sets it anew.
void RotationCamera::Forget() {
  currentTouchId_.reset();
  lastMousePosition_.reset();
  previusMousePosition_.reset();
}

void RotationCamera::Press(const InputInfo& info) {
  if (!InsideUsableArea(info.InputPosition)) return;
  if (currentTouchId_ && *currentTouchId_ != info.Id) Forget();
  currentTouchId_ = info.Id;
  // A first press has no earlier position, so it starts with a zero delta and the camera does not
  // jump.
  previusMousePosition_ = lastMousePosition_.value_or(info.InputPosition);
  lastMousePosition_ = info.InputPosition;
  // Decided once per press: dragging on or off an object later does not change how the camera
  // turns.
  hasHit_ = HitsObject(info.InputPosition);
}

void RotationCamera::Drag(const InputInfo& info) {
  // An empty id equals no touch, so drags whose press was refused are ignored.
  if (currentTouchId_ != info.Id) return;
  previusMousePosition_ = lastMousePosition_;
  lastMousePosition_ = info.InputPosition;
  if (mode != RotationMode::Auto && !hasHit_) ManualTurn();
}

void RotationCamera::Release(const InputInfo& info) {
  if (currentTouchId_ == info.Id) Forget();
}

bool RotationCamera::HitsObject(Vec2 screenPoint) const {
  if (!camera_) return false;
  Ray ray = camera_->ScreenPointToRay(screenPoint);
  RaycastHit hit;
  if (!Physics::Raycast(ray.origin, ray.direction, hit, Physics::kInfinity, hitMask)) return false;
  const std::string& tag = hit.collider->gameObject().tag;
  // An object with a skipped tag counts as empty space, so a drag that begins on it can still turn
  // the camera.
  return std::find(skipTags.begin(), skipTags.end(), tag) == skipTags.end();
}

bool RotationCamera::InsideUsableArea(Vec2 screenPoint) const {
  Vec2 edge = SettingsInForce()->screenOuterEdge;
  // One value sets both margins: an edge of 0.9 accepts 0.1 to 0.9 of the screen on that axis.
  Vec2 p = screenPoint / ScreenSize();
  return p.x >= 1 - edge.x && p.x <= edge.x && p.y >= 1 - edge.y && p.y <= edge.y;
}

void RotationCamera::ManualTurn() {
  if (!AllowUserRotation || !lastMousePosition_ || !previusMousePosition_ || !InsideUsableArea(*lastMousePosition_))
    return;
  const auto& s = *SettingsInForce();
  Vec2 delta = *lastMousePosition_ - *previusMousePosition_;
  Vec2 screen = ScreenSize();
  Vec3 euler = transform().eulerAngles();
  // Movement is taken as a share of the screen, so resolution does not matter: a tenth of the
  // height at speed 100 changes the pitch by 10 degrees.
  float pitch = std::clamp(SignedAngle(euler.x) - delta.y / screen.y * s.manualModeSpeed.y, s.clampRotationX.x,
                           s.clampRotationX.y);
  float yaw = euler.y + delta.x / screen.x * s.manualModeSpeed.x;
  TurnTo(Euler(pitch, yaw, euler.z));
}

void RotationCamera::AutoTurn(Vec2 pointer, float dt) {
  if (!AllowUserRotation) return;
  const auto& s = *SettingsInForce();
  Vec2 centre = ScreenSize() * 0.5f + s.screenOffset;
  Vec2 v = pointer - centre;
  float ex = EdgeShare(v.x, centre.x, s.screenInnerEdge.x, s.screenOuterEdge.x);
  float ey = EdgeShare(v.y, centre.y, s.screenInnerEdge.y, s.screenOuterEdge.y);
  Vec2 u = glm::length(v) > 0 ? glm::normalize(v) : Vec2(0);
  Vec3 euler = transform().eulerAngles();
  float pitch = SignedAngle(euler.x) + (u.y >= 0 ? 1.0f : -1.0f) * ey * s.rotationSpeed.y * dt;
  // Wrapped into 0 ... 360 first, since SignedAngle only corrects values above 180: 185 becomes
  // -175, and -5 goes through 355 back to -5.
  pitch = std::clamp(SignedAngle(Repeat(pitch, 360)), s.clampRotationX.x, s.clampRotationX.y);
  float yaw = euler.y + (u.x <= 0 ? 1.0f : -1.0f) * ex * s.rotationSpeed.x * dt;
  TurnTo(Euler(pitch, yaw, euler.z));
}

void RotationCamera::TurnTo(Quat rotation) {
  Vec3 centre = OrbitCentre();
  // Measured before the rotation changes; the new position then follows from the new forward
  // direction, which leaves the camera facing the centre.
  float distance = glm::length(transform().position() - centre);
  transform().SetRotation(rotation);
  transform().SetPosition(centre - distance * transform().forward());
}

void RotationCamera::RotateToStartPosition() {
  // An earlier return must end first, or two coroutines would turn the camera at once. Forgetting
  // the pointer means a finger still down needs a new press to take over again.
  StopAllCoroutines();
  Forget();
  returning_ = StartCoroutine(ReturnToStart());
}

Routine RotationCamera::ReturnToStart() {
  // Centre and distance are read once, so a centre that moves during the return is not followed.
  Vec3 centre = OrbitCentre();
  float distance = glm::length(transform().position() - centre);
  // The absolute value matters because a quaternion and its negative are the same rotation.
  while (std::abs(glm::dot(transform().rotation(), startRotation_)) <= kSameRotationDot) {
    transform().SetRotation(RotateTowards(transform().rotation(), startRotation_, kReturnSpeed * Time::deltaTime()));
    transform().SetPosition(centre - distance * transform().forward());
    co_await NextFrame();
  }
}

BY_COMPONENT(RotationCamera);

}  // namespace by
