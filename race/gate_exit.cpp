/*
 * Tracks which racers stand in the trigger and which ones the parent bridge has closed for, and
 * sets the animator and the door from IsOpen after each entry or exit.
 */
#include "race/gate_exit.h"

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "race/bridge_controller.h"
#include "things/back_pack_controller.h"

namespace by {

BY_COMPONENT(GateExit);

void GateExit::Awake() {
  if (auto* bridge = GetComponentInParent<BridgeController>())
    bridge->OnClosedFor.Subscribe(this, [this](BridgeController*, BackPackController* racer) {
      banned_.insert(racer);
    });
  Show();
}

void GateExit::OnTriggerEnter(Collider* other) {
  auto* racer = BackPackController::Of(other);
  if (!racer || banned_.count(racer)) return;
  activeFor_.insert(racer);
  Show();
}

void GateExit::OnTriggerExit(Collider* other) {
  // Erasing a racer that was turned away, or null for another collider, changes nothing.
  activeFor_.erase(BackPackController::Of(other));
  Show();
}

void GateExit::Show() {
  if (animator) animator->SetBool("Open", IsOpen());
  if (door) door->SetActive(!IsOpen());
}

}  // namespace by
