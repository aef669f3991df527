#pragma once
// Fills the backpack of the unit standing in its trigger with one kind, a thing every 0.4 s, for as long
// as there is room.
#include "core/thing_config.h"
#include "platform/core/behaviour.h"

namespace by {

class BackPackController;

class SpawnTrigger : public Behaviour {
 public:
  static constexpr float kSpawnPause = 0.4f;

  ThingConfigPtr thingToSpawn;
  Ref<BackPackController> backPackController;  // of the last unit that entered

  template <class D> static void Describe(D& d) { d("thingToSpawn", &SpawnTrigger::thingToSpawn); }

  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  Routine Spawn();
};

}  // namespace by
