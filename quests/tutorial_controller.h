#pragma once
// The step tutorial: a list of steps (collect, build, feed a factory, fill a building, buy an upgrade),
// each waiting for the steps it names and dropping the ones it closes. Its own arrow points to what the
// first active step needs next. Completed steps are stored per scene, so none is taught twice; the
// counts within a step are not stored.
#include <map>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/interface_ref.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "quests/tutorial_step.h"
#include "things/thing.h"

namespace by {

class BackPackController;
class IDestinationArrow;
class IMiningZone;
class InGameControllerBase;
class MiningZoneSpawner;
class TutorialSavedDataController;
class UserUnit;

class TutorialController : public Behaviour {
 public:
  std::vector<TutorialStep> steps;
  Ref<GameObject> arrow;  // carries the step tutorial's own destination arrow

  template <class D> static void Describe(D& d) {
    d("steps", &TutorialController::steps);
    d("arrow", &TutorialController::arrow);
  }

  TutorialController();
  ~TutorialController() override;

  const std::vector<int>& NotCompletedStepsIds() const { return notCompletedStepsIds; }
  const std::vector<int>& ActiveStepsIds() const { return activeStepsIds; }
  // The first active step, or none.
  const TutorialStep* CurrentStep() const;
  // Where the arrow was last sent (none: hidden).
  GameObject* ArrowTarget() const { return arrowTarget_.get(); }

  void ProcessActiveTutorials();
  void UpdateTutorial();
  void MarkStepAsCompleted(int id);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe(int id);
  void OnThingAdded(const ThingPtr& thing);
  void OnThingPlacedToPattern(const ThingConfigPtr& kind);
  void OnFactoryPlaced(const ThingConfigPtr& kind);
  void OnFactoryPicked(const ThingConfigPtr& kind);
  void OnUpgrade();
  bool CheckCompleted(TutorialStep& step) const;
  bool NothingLeftToPut(const TutorialStep& step) const;
  void CloseStep(int id);
  void RebuildActive();
  bool IsActive(int id) const;
  int Held(const ThingConfig* kind) const;
  void AimBuild(const TutorialStep& step);
  void AimFactory(const TutorialStep& step);
  void AimAtSource(const ThingConfigPtr& kind);
  MiningZoneSpawner* SpawnerOf(const ThingConfigPtr& kind);
  void AimAt(Transform* target);
  void AimAt(Vec3 point);
  void HideArrow();
  IDestinationArrow* Arrow() const;

  std::vector<int> notCompletedStepsIds;
  std::vector<int> activeStepsIds;
  std::map<const ThingConfig*, Ref<MiningZoneSpawner>> activeSpawners;
  Ref<UserUnit> unit_;
  Ref<BackPackController> userBackPack;
  Ref<InGameControllerBase> inGameController;
  std::unique_ptr<TutorialSavedDataController> savedData;
  std::vector<Subscription> subscriptions_;
  Subscription upgradeSubscription_;
  Subscription lastMiningZone_;
  Ref<GameObject> tempTarget_;
  Ref<GameObject> arrowTarget_;
  int tracedStep_ = -1;  // the step whose start was traced last
};

}  // namespace by
