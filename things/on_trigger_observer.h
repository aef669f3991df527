#pragma once
// Relays the enter and exit contacts of a separate trigger volume to the building that owns it; owners
// listen to several observers and tell them apart by the first argument.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class OnTriggerObserver : public Behaviour {
 public:
  Event<OnTriggerObserver*, Collider*> OnEnter;
  Event<OnTriggerObserver*, Collider*> OnExit;

  void OnTriggerEnter(Collider* other) override { OnEnter.SafeInvoke(this, other); }
  void OnTriggerExit(Collider* other) override { OnExit.SafeInvoke(this, other); }
};

}  // namespace by
