#pragma once
// A trigger zone that films the player with its own virtual camera while the player stands in it, and
// hides the backpack counter meanwhile. Other units (farmers, animals) change nothing.
#include "core/interface_ref.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "player/back_pack_panel_switch.h"

namespace by {

class Collider;
class OnTriggerObserver;
class VirtualCamera;

class CameraZone : public Behaviour {
 public:
  Ref<VirtualCamera> camera;
  int priority = 20;  // the camera's priority while the player is inside
  Ref<Collider> triggerCollider;

  template <class D> static void Describe(D& d) {
    d("camera", &CameraZone::camera);
    d("priority", &CameraZone::priority);
    d("triggerCollider", &CameraZone::triggerCollider);
  }

  bool playerInside() const { return playerInside_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnZoneEnter(Collider* other);
  void OnZoneExit(Collider* other);
  void Leave();

  InterfaceRef<IBackPackPanelSwitch> backPackPanel_;
  Subscription enter_;
  Subscription exit_;
  bool playerInside_ = false;
};

}  // namespace by
