/*
 * Each camera phase updates the enabled virtual cameras, picks one as live, and poses the main
 * camera from it or from a blend towards it. Cameras and billboards register themselves through
 * Enable, Disable and Track. Billboards turn last, because they need the pose just given to the
 * main camera.
 */
#include "platform/camera/camera_rig.h"

#include <algorithm>

#include "platform/camera/billboard.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/render/data/camera.h"

namespace by {

BlendDefinition CameraBrain::BlendFor(const std::string& from, const std::string& to) const {
  auto any = [](const std::string& n) { return n.empty() || n == "*"; };
  const CustomBlend* anyFrom = nullptr;
  const CustomBlend* anyTo = nullptr;
  for (auto& b : customBlends) {
    if (b.from == from && b.to == to) return b.blend;
    // Keeps the first match of each wildcard kind and goes on looking, since an exact pair may
    // still follow.
    if (any(b.from) && b.to == to && !anyFrom) anyFrom = &b;
    if (b.from == from && any(b.to) && !anyTo) anyTo = &b;
  }
  if (anyFrom) return anyFrom->blend;
  if (anyTo) return anyTo->blend;
  return defaultBlend;
}

CameraRig::CameraRig(World& world) {
  world.AddSystem(Phase::Camera, [this] { Step(); });
}

uint64_t CameraRig::Enable(VirtualCamera* cam) {
  // Erasing first keeps a camera that is enabled twice from being listed twice; it still gets a
  // newer stamp.
  std::erase(cameras_, cam);
  cameras_.push_back(cam);
  return ++stamps_;
}

void CameraRig::Disable(VirtualCamera* cam) { std::erase(cameras_, cam); }

void CameraRig::Track(Billboard* b, bool on) {
  std::erase(billboards_, b);
  if (on) billboards_.push_back(b);
}

VirtualCamera* CameraRig::PickLive() const {
  VirtualCamera* best = nullptr;
  for (auto* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    // Ties in priority go to the camera enabled last: with equal priorities, stamp 5 beats stamp
    // 3.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationStamp() > best->activationStamp()))
      best = c;
  }
  return best;
}

void CameraRig::StartBlend(VirtualCamera* next, const CameraBrain* brain) {
  VirtualCamera* previous = live_.get();
  blend_ = BlendDefinition{BlendStyle::Cut, 0};
  // The very first live camera cuts in, as there is no earlier picture to blend from.
  if (hadLive_) {
    std::string from = previous ? previous->name() : std::string();
    blend_ = brain ? brain->BlendFor(from, next->name()) : BlendDefinition{};
  }
  // A change during a blend starts from where the picture is now.
  fromState_ = blending_ || !previous ? output_ : previous->state();
  // Null when a blend was interrupted: Step then leaves fromState_ frozen instead of following the
  // previous camera.
  blendFrom_ = blending_ ? nullptr : previous;
  // Cuts include times of zero or less, so the division by blend_.time in Step only sees positive
  // times.
  blending_ = !blend_.IsCut();
  blendElapsed_ = 0;
  live_ = next;
  hadLive_ = true;
  cameraActivated.SafeInvoke(next, previous);
}

void CameraRig::Step() {
  Camera* main = Camera::main();
  CameraBrain* brain = main ? main->GetComponent<CameraBrain>() : nullptr;
  float dt = brain && brain->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Loops over a copy, so a camera that joins or leaves the list during an update cannot
  // invalidate the iteration.
  for (auto* c : std::vector<VirtualCamera*>(cameras_))
    if (c->isActiveAndEnabled()) c->UpdateState(dt);

  VirtualCamera* next = PickLive();
  // With no camera to show, the main camera keeps its last pose and a running blend stands still.
  if (!next) return;
  // The frame that starts a blend adds no time, so its weight is 0 and the picture does not jump.
  if (next != live_.get()) StartBlend(next, brain);
  else if (blending_) blendElapsed_ += dt;

  if (blending_ && blendElapsed_ >= blend_.time) blending_ = false;
  if (blending_) {
    // A source that is gone or disabled leaves its last state in fromState_, and the blend carries
    // on from there.
    if (VirtualCamera* from = blendFrom_.get(); from && from->isActiveAndEnabled()) fromState_ = from->state();
    output_ = Interpolate(fromState_, next->state(), BlendWeight(blend_.style, blendElapsed_ / blend_.time));
  } else {
    output_ = next->state();
  }
  ApplyToMainCamera();
}

void CameraRig::ApplyToMainCamera() {
  Camera* main = Camera::main();
  if (!main) return;
  main->transform().SetPositionAndRotation(output_.position, output_.rotation);
  main->fieldOfView = output_.lens.fieldOfView;
  main->orthographicSize = output_.lens.orthographicSize;
  main->nearClipPlane = output_.lens.nearClipPlane;
  main->farClipPlane = output_.lens.farClipPlane;
  for (auto* b : std::vector<Billboard*>(billboards_))
    if (b->isActiveAndEnabled()) b->FaceCamera(output_.position, output_.rotation);
}

BY_COMPONENT(CameraBrain);

}  // namespace by
