/*
 * Turns wheel steps and two-finger drags into one signed zoom change, then applies it by moving
 * this object along its view axis, by resizing the orthographic lens, or both. Start subscribes to
 * the map background's pointer events; presses fill a map of active pointers, drags compare its
 * two entries, and releases or disabling remove them. The zoom factor is not stored but worked out
 * from where the object stands between the two height planes.
 */
#include "worldmap/camera_zoom_from_ui.h"

#include <cmath>
#include <limits>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/data/camera.h"
#include "worldmap/back_event_trigger.h"

namespace by {
namespace {

// Distance along the ray from `from` in `direction` to the horizontal plane at `height`; infinite when
// the ray runs away from it or along it.
float DistanceToHeight(Vec3 from, Vec3 direction, float height) {
  if (std::abs(direction.y) < 1e-6f) return std::numeric_limits<float>::infinity();
  // From height 15 with direction.y at -0.5, the plane at 10 lies (10 - 15) / -0.5 = 10 units
  // away; a negative result means the plane is behind.
  float t = (height - from.y) / direction.y;
  return t >= 0 ? t : std::numeric_limits<float>::infinity();
}

}  // namespace

void CameraZoomFromUI::Start() {
  if (!virtualCamera) virtualCamera = gameObject().GetComponent<VirtualCamera>();
  auto* trigger = FindObjectOfType<BackEventTrigger>();
  if (!trigger) return;
  down_ = trigger->OnDown.Subscribe(this, [this](const PointerEventData& e) { OnPointerDown(e); });
  up_ = trigger->OnUp.Subscribe(this, [this](const PointerEventData& e) { OnPointerUp(e); });
  drag_ = trigger->OnDragged.Subscribe(this, [this](const PointerEventData& e) { OnDrag(e); });
}

void CameraZoomFromUI::OnDisable() { activePointers.clear(); }

void CameraZoomFromUI::Update() {
  float wheel = Input::Get().scrollDelta();
  if (wheel != 0) Zoom(wheel * kWheelStep);
}

void CameraZoomFromUI::OnPointerDown(const PointerEventData& e) {
  if (!enabled()) return;
  activePointers[e.pointerId] = PointerData{e.pointerId, e.position, e.position, Time::unscaledTime()};
}

void CameraZoomFromUI::OnPointerUp(const PointerEventData& e) { activePointers.erase(e.pointerId); }

void CameraZoomFromUI::OnDrag(const PointerEventData& e) {
  // Exactly two fingers zoom; one or three leave the view alone.
  if (!enabled() || activePointers.size() != 2) return;
  auto self = activePointers.find(e.pointerId);
  if (self == activePointers.end()) return;
  self->second.LastPosition = e.position;
  // With two entries in the map, the other finger is whichever end is not this one.
  const PointerData& other = activePointers.begin()->first == e.pointerId ? activePointers.rbegin()->second
                                                                          : activePointers.begin()->second;
  Vec2 o = other.LastPosition, l = e.position;
  Vec2 screen = Input::Get().screenSize();
  float diagonal = glm::length(screen);
  if (diagonal <= 0) return;
  // Taking e.delta back off gives this finger's previous place. A gap growing from 300 to 400
  // pixels on a diagonal of 1000 gives 0.1.
  float change = (glm::length(o - l) - glm::length(o - (l - e.delta))) / diagonal;
  Zoom(change);
}

void CameraZoomFromUI::Zoom(float change) {
  if (std::abs(change) < std::numeric_limits<float>::denorm_min()) return;
  if (moveZoom) MoveZoom(change);
  if (ortoZoom) LensZoom(change);
}

void CameraZoomFromUI::MoveZoom(float change) {
  Transform& t = transform();
  Vec3 forward = t.forward();
  float step = moveZoomStrength * change;
  Vec3 position = t.position();
  bool forwardMove = step > 0;
  if (forwardMove && position.y <= minY) return;
  if (!forwardMove && position.y >= maxY) return;
  Vec3 direction = forwardMove ? forward : -forward;
  // The step is cut at the plane ahead: strength 30 and change 0.5 ask for 15 units, but only 10
  // are moved when the plane is 10 away. A level axis has no limit.
  float limit = DistanceToHeight(position, direction, forwardMove ? minY : maxY);
  float distance = std::min(std::abs(step), limit);
  t.SetPosition(position + direction * distance);
}

void CameraZoomFromUI::LensZoom(float change) {
  if (!virtualCamera) return;
  float& size = virtualCamera->lens.orthographicSize;
  // A positive change shrinks the lens: size 15, strength 30 and change 0.1 give 12.
  size = std::clamp(size - ortoZoomStrength * change, ortoMinSize, ortoMaxSize);
}

float CameraZoomFromUI::CurrentZoomFactor() const {
  Vec3 position = transform().position(), forward = transform().forward();
  if (position.y <= minY) return 0;
  if (position.y >= maxY) return 1;
  float a = DistanceToHeight(position, forward, minY);
  float b = DistanceToHeight(position, -forward, maxY);
  // A level view axis meets neither plane.
  if (std::isinf(a) || std::isinf(b)) return InverseLerp(minY, maxY, position.y);
  // With the lower plane 4 units ahead and the upper one 12 behind, the factor is 4 / 16 = 0.25.
  return a / (a + b);
}

BY_COMPONENT(CameraZoomFromUI);

}  // namespace by
