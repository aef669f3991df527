#pragma once
// Scripted components with the engine's lifecycle hooks.
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace by {

class Collider;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;

  // Runs the routine up to its first wait; on an inactive object logs an error and does nothing.
  RoutineHandle StartCoroutine(Routine r);
  void StopCoroutine(RoutineHandle& h);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}

 protected:
  void OnOwnerActivation(bool active) override;
  void OnComponentDestroyed() override;

 private:
  friend class World;
  void CallEnable();
  void CallDisable();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
};

}  // namespace by
