/*
 * Turns changes of activity into lifecycle hooks. SetEnabled and OnOwnerActivation both lead to
 * CallEnable or CallDisable, which record in enableCalled_ whether an OnEnable still awaits its
 * OnDisable. Enabling before Start has run also queues Start with the world.
 */
#include "platform/core/behaviour.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace by {

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Before Awake or on an inactive object only the flag changes; OnOwnerActivation reads it later.
  if (!IsAlive() || !gameObject().activeInHierarchy() || !awoken_) return;
  if (e)
    CallEnable();
  else if (enableCalled_)
    CallDisable();
}

void Behaviour::CallEnable() {
  enableCalled_ = true;
  OnEnable();
  if (!started_ && IsAlive()) World::Get().QueueStart(this);
}

void Behaviour::CallDisable() {
  enableCalled_ = false;
  OnDisable();
}

void Behaviour::OnOwnerActivation(bool active) {
  if (active) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
      // Awake may destroy or deactivate its own object, and then OnEnable must not follow.
      if (!IsAlive() || !gameObject().activeInHierarchy()) return;
    }
    // Awake can call SetEnabled and so have run OnEnable already; the flag prevents a second call.
    if (enabled_ && !enableCalled_) CallEnable();
  } else {
    if (enableCalled_) CallDisable();
    World::Get().routines().StopAll(this);
  }
}

void Behaviour::OnComponentDestroyed() {
  if (enableCalled_) CallDisable();
  if (awoken_) OnDestroy();
}

RoutineHandle Behaviour::StartCoroutine(Routine r) {
  if (!IsAlive() || !gameObject().activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" + gameObject().name +
               "' is inactive!");
    return {};
  }
  return World::Get().routines().Start(std::move(r), this);
}

void Behaviour::StopCoroutine(RoutineHandle& h) {
  World::Get().routines().Stop(h);
  h.reset();
}

void Behaviour::StopAllCoroutines() { World::Get().routines().StopAll(this); }

}  // namespace by
