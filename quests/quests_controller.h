#pragma once
// The level's quests: generated at start, their stored progress restored, then shown one at a time. The
// active quest listens to the game; once the panel has paid it the controller moves on. The main building
// accepts and the buildings open as the quests go (the observer and the lock controller follow the
// events below).
#include <memory>

#include "core/level_goal.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/behaviour.h"
#include "quests/quests_generator.h"

namespace by {

class DestinationArrow;
class QuestsAnalController;
class QuestsBuildingsLockController;
class QuestsSaveLoadController;

class QuestsController : public Behaviour, public IQuestsProgress {
 public:
  Ref<DestinationArrow> arrow;           // aimed by the active quest where the remote arrow data allows
  Ref<VirtualCamera> questTargetCamera;  // looks at a quest's target when the card is pressed
  float lockOnTargetTime = 1;            // seconds the camera stays on a target
  QuestsGenerator questsGenerator;

  template <class D> static void Describe(D& d) {
    d("arrow", &QuestsController::arrow);
    d("questTargetCamera", &QuestsController::questTargetCamera);
    d("lockOnTargetTime", &QuestsController::lockOnTargetTime);
    d("questsGenerator", &QuestsController::questsGenerator);
  }

  QuestsController();
  ~QuestsController() override;

  const QuestChainList& QuestChains() const { return questChains; }
  BaseQuest* ActiveQuest() const;
  int CurrentChainId() const { return currentChainId; }
  int CurrentQuestId() const { return currentQuestId; }
  bool AllQuestsDone() const override { return currentChainId >= static_cast<int>(questChains.size()); }
  bool Initialized() const { return initialized_; }
  // The active quest's place with every chain laid end to end; -1 without one.
  int GetActiveQuestIndex() const;
  // Moves to the next quest neither rewarded nor completed in the background.
  void GoToNextQuest();
  void LookOnQuestTarget();
  void LookOnSpecificTarget(Transform* target);
  // The arrow the active quest aims, for the first tutorial.
  IDestinationArrow* Arrow() const;

  Event<> OnQuestChainsChanged;
  Event<> OnActiveQuestChanged;
  Event<BaseQuest&> OnQuestCompleted;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine InitRoutine();
  void InitializeQuests();
  void FollowQuest(BaseQuest& quest);
  void OnQuestCompletedHandler(BaseQuest& quest);
  int Fold(BaseQuest& quest) const;
  bool ActivateNext();
  void GuideTo(BaseQuest& quest);
  Routine SaveRoutine();
  Routine LookRoutine(Transform* target);

  QuestChainList questChains;
  int currentChainId = 0;
  int currentQuestId = -1;
  std::unique_ptr<QuestsBuildingsLockController> questsBuildingsLockController;
  std::unique_ptr<QuestsSaveLoadController> saveLoadController;
  std::unique_ptr<QuestsAnalController> questsAnalController;
  bool needSave = false;
  bool initialized_ = false;
  RoutineHandle look_;
};

}  // namespace by
