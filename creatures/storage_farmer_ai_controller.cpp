/*
 * Drives a farmer through two steps that name each other as successor. SetStorage starts the work;
 * from then on Update asks the current step whether it can exit, and either moves to the next one
 * or lets it act. The controller owns both steps, and currentStep_ only points at one of them.
 */
#include "creatures/storage_farmer_ai_controller.h"

#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

BY_COMPONENT(StorageFarmerAIController);

StorageFarmerAIController::StorageFarmerAIController() = default;
StorageFarmerAIController::~StorageFarmerAIController() = default;

// Being disabled also marks the farmer as unassigned: SetStorage activates it only in that state.
void StorageFarmerAIController::Awake() { SetEnabled(false); }

void StorageFarmerAIController::SetStorage(FarmController* newFarm, int index, const ThingConfigPtr& thingConfig) {
  farm_ = newFarm;
  farmerIndex_ = index;
  targetThing_ = thingConfig;
  if (!enabled()) Activate();
  else if (unloading_) {
    // Both steps get the new farm, since either may be the current one, and the current step
    // carries on without being entered again.
    unloading_->SetFarm(newFarm);
    collecting_->SetFarm(newFarm);
  }
}

void StorageFarmerAIController::Activate() {
  // Both objects must exist before either is initialized, because each receives a pointer to the
  // other.
  unloading_ = std::make_unique<UnloadingBackPackAIStep>();
  collecting_ = std::make_unique<CollectingResourcesAIStep>(targetThing_);
  unloading_->Initialize(farm_.get(), gameObject(), collecting_.get(), farmerIndex_, kThinkDelay);
  collecting_->Initialize(farm_.get(), gameObject(), unloading_.get(), farmerIndex_, kThinkDelay);
  currentStep_ = unloading_.get();
  // A farmer that starts loaded (or at a full farm) unloads: it needs the step's destination too.
  if (!TryChangeStep()) currentStep_->Enter();
  SetEnabled(true);
}

// Exit runs before the successor is fetched and entered. From Activate, the unloading step can be
// exited here without ever having been entered.
bool StorageFarmerAIController::TryChangeStep() {
  if (!currentStep_ || !currentStep_->AbleExit()) return false;
  currentStep_->Exit();
  currentStep_ = currentStep_->NextStep();
  currentStep_->Enter();
  lastCheckTime_ = 0;
  return true;
}

void StorageFarmerAIController::Update() {
  // The time is reset only by a change of step, so the delay holds back the first action; after
  // it, the step runs every frame.
  lastCheckTime_ += Time::deltaTime();
  if (!currentStep_ || lastCheckTime_ < currentStep_->ThinkDelay()) return;
  if (!TryChangeStep()) currentStep_->Step();
}

}  // namespace by
