/*
 * Cycles the user controls through a list of racers, switching them on for one and off for the
 * others, and aims the camera at the chosen one.
 */
#include "race/bridge_debug_helper.h"

#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "player/player_movement.h"

namespace by {

BY_COMPONENT(BridgeDebugHelper);

void BridgeDebugHelper::Update() {
  // An empty list must return here, or the modulo below would divide by zero. With three racers,
  // index 2 goes on to 0.
  if (movements.empty() || !Input::Get().GetKeyDown(Key::C)) return;
  HandTo((index_ + 1) % static_cast<int>(movements.size()));
}

void BridgeDebugHelper::HandTo(int index) {
  index_ = index;
  for (int i = 0; i < static_cast<int>(movements.size()); ++i)
    if (movements[i]) movements[i]->SetApplyUserControls(i == index_);
  PlayerMovement* controlled = movements[index_].get();
  if (!virtualCamera || !controlled) return;
  virtualCamera->follow = &controlled->gameObject();
  virtualCamera->lookAt = &controlled->gameObject();
}

}  // namespace by
