#pragma once
// Shows the on-screen joystick only while the level is being played.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class JoystickController : public Behaviour {
 public:
  Ref<GameObject> joystick;  // the joystick's object

  template <class D> static void Describe(D& d) { d("joystick", &JoystickController::joystick); }

 protected:
  void Awake() override;

 private:
  Subscription stateSubscription_;
};

}  // namespace by
