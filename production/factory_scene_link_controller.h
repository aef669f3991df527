#pragma once
// On a factory's building: draws the factory's icons and model on creation, so they stand even while the
// factory itself waits inactive for its site to be built, and tells others which factory this is.
#include "platform/core/behaviour.h"
#include "production/factory_config.h"

namespace by {

class FactoryController;

class FactorySceneLinkController : public Behaviour {
 public:
  Ref<FactoryController> factoryController;

  template <class D> static void Describe(D& d) {
    d("factoryController", &FactorySceneLinkController::factoryController);
  }

  FactoryConfigPtr Config() const;

 protected:
  void Awake() override;
};

}  // namespace by
