#pragma once
// A racer's reach for blocks on the ground: what it may take goes into its backpack. A knocked-over racer
// takes nothing for a moment.
#include <limits>

#include "platform/core/behaviour.h"
#include "things/back_pack_controller.h"

namespace by {

class GroundItemController;

class GroundItemPickUpUnit : public Behaviour {
 public:
  float pickUpRadius = 2;
  double PickUpLocktime = std::numeric_limits<float>::lowest();  // game seconds

  template <class D> static void Describe(D& d) { d("pickUpRadius", &GroundItemPickUpUnit::pickUpRadius); }

  BackPackController* Container() const { return container_.get(); }
  // The racer's colour as it was at creation.
  ThingConfig* LovelyThingConfig() const { return lovely_.get(); }
  bool CanAddThing(const ThingConfig* kind) const;
  float PickUpRadius() const { return pickUpRadius; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<BackPackController> container_;
  ThingConfigPtr lovely_;
  Ref<GroundItemController> controller_;
};

}  // namespace by
