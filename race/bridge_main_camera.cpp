/*
 * Start hangs a target group and two guide points on the object the camera looks at, then makes
 * the camera follow and look at the group instead. From then on a block added to or removed from
 * the backpack calls Reposition, which turns the stack height into two goals and starts an
 * Approach routine that glides the points there. Without a backpack on the target the camera keeps
 * its own setup.
 */
#include "race/bridge_main_camera.h"

#include <algorithm>

#include "platform/camera/target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "things/back_pack_controller.h"

namespace by {

BY_COMPONENT(BridgeMainCamera);

void BridgeMainCamera::Start() {
  cam_ = GetComponent<VirtualCamera>();
  if (!cam_ || !cam_->lookAt) return;
  GameObject& target = *cam_->lookAt;
  backPack_ = target.GetComponent<BackPackController>();
  if (!backPack_) return;
  World& world = World::Get();
  group_ = world.CreateObject("RaceCameraGroup", &target.transform());
  groupPointDown_ = world.CreateObject("RaceCameraPointDown", &target.transform());
  groupPointUp_ = world.CreateObject("RaceCameraPointUp", &target.transform());
  for (GameObject* point : {group_.get(), groupPointDown_.get(), groupPointUp_.get()})
    point->transform().SetLocalPosition(Vec3(0));
  auto* group = group_->AddComponent<CameraTargetGroup>();
  group->AddMember(groupPointDown_.get(), 1, baseSize);
  group->AddMember(groupPointUp_.get(), 1, 1);
  cam_->follow = group_.get();
  cam_->lookAt = group_.get();
  Reposition();
  added_ = backPack_->OnThingAdded.Subscribe(this, [this](const ThingPtr&) { Reposition(); });
  removed_ = backPack_->OnThingRemoved.Subscribe(this, [this](const ThingPtr&) { Reposition(); });
}

float BridgeMainCamera::CurrentHeight() const {
  return groupPointUp_ ? groupPointUp_->transform().localPosition().y : 0;
}

float BridgeMainCamera::StackHeight() const {
  // An empty stack has no top block to measure: Count() - 1 would be -1.
  if (backPack_->IsEmpty()) return std::min(1.f, maxHeight);
  float h = backPack_->GetOffset(backPack_->Count() - 1).y - backPack_->GetOffset(0).y;
  return std::clamp(h, 0.f, maxHeight);
}

void BridgeMainCamera::Reposition() {
  float h = StackHeight();
  // With baseSize 8 a stack of 18 puts the lower point at 1 - 0.3 * 10 = -2; up to 8 it stays at
  // 1.
  Vec3 down(0, 1 - kSinkPerMetre * (std::max(h, baseSize) - baseSize), 0);
  Vec3 up(0, h + 1, 0);
  // The old glide is stopped so that two routines do not move the same points. The velocities live
  // in members, so the new glide carries on at the current speed.
  StopCoroutine(approach_);
  approach_ = StartCoroutine(Approach(down, up));
}

Routine BridgeMainCamera::Approach(Vec3 down, Vec3 up) {
  Transform& lower = groupPointDown_->transform();
  Transform& upper = groupPointUp_->transform();
  for (;;) {
    if (glm::length(lower.localPosition() - down) < kSettled && glm::length(upper.localPosition() - up) < kSettled) break;
    co_await NextFrame();
    float dt = Time::deltaTime();
    lower.SetLocalPosition(SmoothDamp(lower.localPosition(), down, velocityDown_, kSmoothTime, dt));
    upper.SetLocalPosition(SmoothDamp(upper.localPosition(), up, velocityUp_, kSmoothTime, dt));
  }
  // Leftover speed would give the next glide a false start.
  velocityDown_ = velocityUp_ = Vec3(0);
}

void BridgeMainCamera::StopAndDetach() {
  StopCoroutine(approach_);
  // Unsubscribed so that a later stack change cannot start a new glide.
  added_.Unsubscribe();
  removed_.Unsubscribe();
  for (GameObject* point : {group_.get(), groupPointDown_.get(), groupPointUp_.get()})
    if (point) point->transform().SetParent(nullptr, true);
}

}  // namespace by
