/*
 * Trigger events become a camera switch: entering raises the zone camera's priority and hides the
 * counter, while Leave undoes both. The subscriptions last from OnEnable to OnDisable, so a
 * disabled zone does not react. playerInside_ links the two paths: it tells OnDisable whether an
 * entry is still waiting to be undone.
 */
#include "player/camera_zone.h"

#include "core/user_unit.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "things/on_trigger_observer.h"

namespace by {
namespace {

bool IsPlayer(const Collider* other) { return other && other->gameObject().GetComponent<UserUnit>(); }

}  // namespace

void CameraZone::Awake() {
  if (camera) camera->priority = 0;
  backPackPanel_ = World::Get().FindObjectOfType<IBackPackPanelSwitch>(true);
}

void CameraZone::OnEnable() {
  if (!triggerCollider) return;
  auto* observer = GetOrAddComponent<OnTriggerObserver>(&triggerCollider->gameObject());
  enter_ = observer->OnEnter.Subscribe(this, [this](OnTriggerObserver*, Collider* other) { OnZoneEnter(other); });
  exit_ = observer->OnExit.Subscribe(this, [this](OnTriggerObserver*, Collider* other) { OnZoneExit(other); });
}

void CameraZone::OnDisable() {
  enter_.Unsubscribe();
  exit_.Unsubscribe();
  // A zone switched off under the player would otherwise keep filming it.
  if (playerInside_) Leave();
}

void CameraZone::OnZoneEnter(Collider* other) {
  if (!camera || !IsPlayer(other)) return;
  playerInside_ = true;
  camera->priority = priority;
  if (backPackPanel_) backPackPanel_->HideForcefully();
}

void CameraZone::OnZoneExit(Collider* other) {
  if (!camera || !IsPlayer(other)) return;
  Leave();
}

// OnDisable calls this without checking the camera, so both references are tested here. The flag
// is cleared too, so a later OnDisable does not show the counter a second time.
void CameraZone::Leave() {
  playerInside_ = false;
  if (camera) camera->priority = 0;
  if (backPackPanel_) backPackPanel_->ShowForcefully();
}

BY_COMPONENT(CameraZone);

}  // namespace by
