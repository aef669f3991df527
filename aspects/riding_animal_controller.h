#pragma once
// The pig's home: after a while the pig trots up to the player and offers a ride for a rewarded
// advertisement; left alone it stays five seconds and walks home, where it can still be ridden from its
// floating button. While the player rides, the pig is away; it is back home when the ride ends.
#include <memory>

#include "aspects/pig_animal.h"
#include "aspects/riding_animal_aspect.h"
#include "platform/core/event.h"
#include "platform/core/resources.h"
#include "platform/core/routine.h"

namespace by {

class AdsItemPanel;
class CharacterAspectsController;
class RewardedFlowingUIElement;

class RidingAnimalController : public Behaviour {
 public:
  std::shared_ptr<RidingAnimalAspectConfig> config;
  Ref<by::PigAnimal> pigAnimal;
  float timeToAdditiveRun = 5;
  TemplateRef flowingPrefab;

  template <class D> static void Describe(D& d) {
    d("config", &RidingAnimalController::config);
    d("pigAnimal", &RidingAnimalController::pigAnimal);
    d("timeToAdditiveRun", &RidingAnimalController::timeToAdditiveRun, Range{0, 600});
    d("flowingPrefab", &RidingAnimalController::flowingPrefab);
  }

  PigAnimal::PigState ActiveState() const { return activeState; }
  bool AbleShowAds() const;
  void AddRidingAspect();

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void ShowPig(std::function<void()> then);
  void OnArrive();
  Routine OfferRide();
  void OnPanelStartHide();
  void OnRidingStarted();
  void OnRidingEnded();

  Ref<CharacterAspectsController> aspectsContainer;
  Ref<GameObject> characterTransform;
  Ref<RewardedFlowingUIElement> rideUIElement;
  Ref<AdsItemPanel> adsPanel;
  Subscription panelHides_;
  float timeToAppear = 0;
  float additiveRunTime = 0;
  PigAnimal::PigState activeState = PigAnimal::PigState::Idle;
};

}  // namespace by
