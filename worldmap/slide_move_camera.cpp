/*
 * Turns finger drags into moves of the object it sits on, held softly inside a box. Pointer events
 * add ground displacements to currentVelocity, which Update applies once a frame and then clears
 * while a finger is down. On the last release the mean of the cached frame moves takes its place
 * and is damped to zero as inertia. The velocity is thus a distance per frame, not per second.
 */
#include "worldmap/slide_move_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/data/camera.h"
#include "worldmap/back_event_trigger.h"
#include "worldmap/camera_zoom_from_ui.h"

namespace by {
namespace {

constexpr float kZoomLimitMargin = 0.01f;

// Where the screen point's ray from the main camera meets the ground (y = 0).
bool GroundHit(Vec2 screen, Vec3& hit) {
  Camera* camera = Camera::main();
  if (!camera) return false;
  Ray ray = camera->ScreenPointToRay(screen);
  // A ray almost level with the ground has no usable meeting point, and dividing by its y would
  // blow up.
  if (std::abs(ray.direction.y) < 1e-6f) return false;
  float t = -ray.origin.y / ray.direction.y;
  if (t < 0) return false;
  hit = ray.GetPoint(t);
  return true;
}

}  // namespace

// A point on a face counts as inside, since clamping leaves it unchanged. Height is tested too, so
// a rig above or below the box is out of bounds.
bool MapBox::Contains(Vec3 p) const { return ClosestPoint(p) == p; }

Vec3 MapBox::ClosestPoint(Vec3 p) const { return glm::clamp(p, center - size * 0.5f, center + size * 0.5f); }

void SlideMoveCamera::Start() {
  auto* trigger = FindObjectOfType<BackEventTrigger>();
  if (!trigger) return;
  down_ = trigger->OnDown.Subscribe(this, [this](const PointerEventData& e) { OnPointerDown(e); });
  up_ = trigger->OnUp.Subscribe(this, [this](const PointerEventData& e) { OnPointerUp(e); });
  drag_ = trigger->OnDragged.Subscribe(this, [this](const PointerEventData& e) { OnDrag(e); });
}

void SlideMoveCamera::OnDisable() {
  // Switched off mid-drag (the reveal): nothing carries over to when it comes back.
  activeTouches.clear();
  deltaCache.clear();
  currentVelocity = backVelocity = currentVelocitySmoothDamp = Vec3(0);
}

SlideMoveCamera::TouchInfo* SlideMoveCamera::Find(int id) {
  for (auto& t : activeTouches)
    if (t.id == id) return &t;
  return nullptr;
}

void SlideMoveCamera::OnPointerDown(const PointerEventData& e) {
  if (!enabled() || Find(e.pointerId)) return;
  activeTouches.push_back(TouchInfo{e.pointerId, e.position, e.position, 0});
}

void SlideMoveCamera::OnDrag(const PointerEventData& e) {
  TouchInfo* touch = enabled() ? Find(e.pointerId) : nullptr;
  // A finger without a recorded press is ignored, so one still held when OnDisable cleared the
  // list has to press again before it pans.
  if (!touch) return;
  touch->previous = touch->last;
  touch->last = e.position;
  touch->travel += glm::length(touch->previous - touch->last);
  Vec3 from, to, move;
  if (GroundHit(touch->previous, from) && GroundHit(touch->last, to)) {
    move = from - to;
    move.y = 0;
  } else {
    // Without a ground hit the move is the share of the screen crossed: a tenth of its width at
    // moveSpeed.x 1 gives 0.1.
    Vec2 screen = Input::Get().screenSize();
    move = Vec3((touch->previous.x - touch->last.x) / screen.x * moveSpeed.x, 0,
                (touch->previous.y - touch->last.y) / screen.y * moveSpeed.y);
  }
  // Several fingers pan by their midpoint: fingers spreading evenly zoom without sliding the map.
  currentVelocity += move / static_cast<float>(activeTouches.size());
}

void SlideMoveCamera::OnPointerUp(const PointerEventData& e) {
  TouchInfo* touch = Find(e.pointerId);
  if (!touch) return;
  // Tested before the finger is erased, so a size of 1 means no other finger is down. Lifting one
  // of two fingers is therefore no tap.
  if (activeTouches.size() == 1 && touch->travel < kTapTravel) OnClick.SafeInvoke(e);
  std::erase_if(activeTouches, [&](const TouchInfo& t) { return t.id == e.pointerId; });
  if (!activeTouches.empty()) return;
  Vec3 mean(0);
  for (Vec3 d : deltaCache) mean += d;
  currentVelocity = deltaCache.empty() ? Vec3(0) : mean / static_cast<float>(deltaCache.size());
  deltaCache.clear();
}

void SlideMoveCamera::Update() {
  float dt = Time::unscaledDeltaTime();
  ApplyVelocity(dt);
  if (activeTouches.empty()) {
    currentVelocity = SmoothDamp(currentVelocity, Vec3(0), currentVelocitySmoothDamp, inertiaSmoothDamp, dt);
    return;
  }
  while (deltaCache.size() > kDeltaCacheSize - 1) deltaCache.pop_back();
  // Newest first, four frames at most. Frames in which the finger rested are stored as zero, so
  // holding still before letting go weakens the fling.
  deltaCache.push_front(currentVelocity);
  currentVelocity = Vec3(0);
}

void SlideMoveCamera::ApplyVelocity(float dt) {
  if (cameraZoomFrom && activeTouches.size() > 1) {
    // With several fingers down, panning stops within a hundredth of either end of the zoom range.
    float factor = cameraZoomFrom->CurrentZoomFactor();
    if (factor < kZoomLimitMargin || factor > 1 - kZoomLimitMargin) return;
  }
  Transform& t = transform();
  Vec3 p = t.position(), n = p + currentVelocity;
  if (bounds.Contains(n)) {
    t.SetPosition(n);
    backVelocity = Vec3(0);
    return;
  }
  Vec3 c = bounds.ClosestPoint(n), b = bounds.ClosestPoint(p);
  float outNew = glm::length(n - c), outOld = glm::length(p - b);
  float distance = outNew;
  if (outNew > outOld) {
    // Only the outward growth is damped. With elasticDistance 5, going from 1 to 2 outside gives
    // ratio 0.4, f 0.6 and a distance of 1 + 0.36 = 1.36. From ratio 1 on, f is 0 and the rig gets
    // no further out; an elasticDistance of 0 allows no stretch at all.
    float ratio = elasticDistance > 0 ? outNew / elasticDistance : 1;
    float f = ratio < 0 ? 1 : 1 - std::min(ratio, 1.0f);
    distance = outOld + (outNew - outOld) * f * f;
  }
  t.SetPosition(c + glm::normalize(n - c) * distance);
  if (!activeTouches.empty()) {
    backVelocity = Vec3(0);
    return;
  }
  // Inertia keeps its part along the edge and loses the part pointing outwards, which would work
  // against the spring back to c.
  currentVelocity = c - b;
  t.SetPosition(SmoothDamp(t.position(), c, backVelocity, inertiaSmoothDamp, dt));
}

BY_COMPONENT(SlideMoveCamera);

}  // namespace by
