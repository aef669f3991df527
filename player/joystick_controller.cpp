#include "player/joystick_controller.h"

#include "core/in_game_controller_base.h"
#include "platform/core/registry.h"

namespace by {

void JoystickController::Awake() {
  // Only changes count: the state the level has now is left as the scene set it up.
  stateSubscription_ = InGameControllerBase::Follow(*this, [this](GameState state) {
    if (joystick) joystick->SetActive(state == GameState::InGame);
  }, false);
}

BY_COMPONENT(JoystickController);

}  // namespace by
