#pragma once
// A stack of one kind at a fixed place: a unit standing in the in-trigger puts its things on it, one
// standing in the out-trigger takes them back.
#include <map>
#include <vector>

#include "platform/core/behaviour.h"
#include "things/thing.h"

namespace by {

class BackPackController;
class Collider;
class OnTriggerObserver;
class ThingsPositionManager;

class ThingStorage : public Behaviour {
 public:
  ThingConfigPtr thing;  // the only kind stored
  Ref<GameObject> inTrigger;
  Ref<GameObject> outTrigger;
  float defaultOffset = 0.1f;  // height step between stacked things
  Ref<GameObject> storageRoot;  // base of the stack; the storage itself when unset
  float delay = 0.1f;           // pause after each transfer
  std::vector<ThingPtr> things;  // bottom first

  template <class D> static void Describe(D& d) {
    d("thing", &ThingStorage::thing);
    d("inTrigger", &ThingStorage::inTrigger);
    d("outTrigger", &ThingStorage::outTrigger);
    d("defaultOffset", &ThingStorage::defaultOffset);
    d("storageRoot", &ThingStorage::storageRoot);
    d("delay", &ThingStorage::delay);
  }

  void Awake() override;

 private:
  void Listen(GameObject* volume, bool putIn);
  void OnEnter(Collider* other, bool putIn);
  void OnExit(Collider* other, bool putIn);
  Routine PutIn(Ref<BackPackController> backpack);
  Routine TakeOut(Ref<BackPackController> backpack);
  Transform& Root() const;

  // One routine per unit standing in each volume, so a unit leaving stops only its own transfers.
  std::map<const Collider*, RoutineHandle> inRoutines_, outRoutines_;
  Ref<ThingsPositionManager> positionManager_;
};

}  // namespace by
