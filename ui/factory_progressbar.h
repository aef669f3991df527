#pragma once
// A factory's production bar in the world-info panel: it fills as the factory's cycle runs.
#include "platform/ui/image.h"
#include "production/building_hooks.h"

namespace by {

class FactoryProgressbar : public Behaviour, public IProgressBarElement {
 public:
  Ref<Image> progressImage;

  template <class D> static void Describe(D& d) { d("progressImage", &FactoryProgressbar::progressImage); }

  void Init(const IHasProgress* target) override;

 protected:
  void LateUpdate() override { UpdateFill(); }

 private:
  void UpdateFill();

  const IHasProgress* target_ = nullptr;
  Ref<Component> targetLife_;  // the target is only read while it exists
};

}  // namespace by
