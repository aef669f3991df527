#pragma once
// A spawner that wears out: while a unit with a backpack stands in its trigger it gives one thing every
// `timeDelay` seconds, each costing `lostDurability` of the durability on its object, until too little is
// left.
#include "core/interface_ref.h"
#include "core/thing_config.h"
#include "platform/core/behaviour.h"

namespace by {

class BackPackController;
class IDurability;

class DestroyableSpawnTrigger : public Behaviour {
 public:
  ThingConfigPtr thingToSpawn;
  int lostDurability = 5;
  float timeDelay = 2;
  Ref<BackPackController> backPackController;

  template <class D> static void Describe(D& d) {
    d("thingToSpawn", &DestroyableSpawnTrigger::thingToSpawn);
    d("lostDurability", &DestroyableSpawnTrigger::lostDurability);
    d("timeDelay", &DestroyableSpawnTrigger::timeDelay);
  }

  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  Routine Spawn();
  bool Worn() const;

  InterfaceRef<IDurability> durability_;
};

}  // namespace by
