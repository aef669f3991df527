#pragma once
// A farm's farmer: starts disabled, and once its farm assigns it, alternates between unloading at the farm
// and collecting the farm's kind. After a change of step it thinks for the step's delay before acting.
#include <memory>

#include "creatures/farmer_ai_steps.h"
#include "platform/core/behaviour.h"
#include "production/farm_controller.h"

namespace by {

class StorageFarmerAIController : public Behaviour, public IFarmer {
 public:
  static constexpr float kThinkDelay = 0.5f;

  StorageFarmerAIController();
  ~StorageFarmerAIController() override;

  void SetStorage(FarmController* newFarm, int index, const ThingConfigPtr& thingConfig) override;

  BaseFarmerAIStep* CurrentStep() const { return currentStep_; }
  FarmController* Farm() const { return farm_.get(); }
  int FarmerIndex() const { return farmerIndex_; }
  const ThingConfigPtr& TargetThing() const { return targetThing_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Activate();
  bool TryChangeStep();

  ThingConfigPtr targetThing_;
  Ref<FarmController> farm_;
  std::unique_ptr<UnloadingBackPackAIStep> unloading_;
  std::unique_ptr<CollectingResourcesAIStep> collecting_;
  BaseFarmerAIStep* currentStep_ = nullptr;
  float lastCheckTime_ = 0;
  int farmerIndex_ = 0;
};

}  // namespace by
