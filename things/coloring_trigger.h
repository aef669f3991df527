#pragma once
// A one-shot receiver: the first unit that enters carrying its kind gives one thing, which stays on the
// trigger for the rest of the level.
#include "platform/core/behaviour.h"
#include "things/thing.h"

namespace by {

class ThingsPositionManager;

class ColoringTrigger : public Behaviour {
 public:
  ThingConfigPtr targetThing;
  bool isNeedOne = true;

  template <class D> static void Describe(D& d) {
    d("targetThing", &ColoringTrigger::targetThing);
    d("isNeedOne", &ColoringTrigger::isNeedOne);
  }

  void Awake() override;
  void OnTriggerEnter(Collider* other) override;
  // The thing it took, none before.
  const ThingPtr& Received() const { return received_; }

 private:
  Ref<ThingsPositionManager> positionManager_;
  ThingPtr received_;
};

}  // namespace by
