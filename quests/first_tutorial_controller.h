#pragma once
// The opening of the first level for a new player: the quest card and the arrow come in one after the
// other, a "drag to move" hint follows unless the player has already moved, and when the first quest is
// done a camera shows the main building, with a block to tap, before the next quest comes up. The whole
// opening is off when the remote `useFirstTutorial` is 0 or the level has no quests.
#include "core/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class BaseQuest;
class DragTutorialBlock;
class IDestinationArrow;
class PlayerMovement;
class QuestsController;
class QuestsPanel;
class TutorialArrowBlock;

class FirstTutorialController : public Behaviour {
 public:
  Ref<GameObject> destinationArrow;  // carries the quest arrow; the quest controller's when unset
  Ref<QuestsController> questsController;
  Ref<QuestsPanel> questsPanel;
  Ref<GameObject> mainBuildingCamera;  // active while it frames the main building
  Ref<PlayerMovement> movement;
  Ref<TutorialArrowBlock> arrowBlock;
  Ref<DragTutorialBlock> dragBlock;
  bool startOnInGame = true;  // the level's opening: StartFirstTutorial when play begins

  template <class D> static void Describe(D& d) {
    d("destinationArrow", &FirstTutorialController::destinationArrow);
    d("questsController", &FirstTutorialController::questsController);
    d("questsPanel", &FirstTutorialController::questsPanel);
    d("mainBuildingCamera", &FirstTutorialController::mainBuildingCamera);
    d("movement", &FirstTutorialController::movement);
    d("arrowBlock", &FirstTutorialController::arrowBlock);
    d("dragBlock", &FirstTutorialController::dragBlock);
    d("startOnInGame", &FirstTutorialController::startOnInGame);
  }
  template <class M> static void Methods(M& m) {
    m("StartFirstTutorial", &FirstTutorialController::StartFirstTutorial);
    m("DeactivateArrow", &FirstTutorialController::DeactivateArrow);
  }

  void StartFirstTutorial();
  void DeactivateArrow();

  bool Running() const { return running_; }
  bool IsTutorShowed() const { return isTutorShowed; }
  bool ListenDragTutorial() const { return listenDragTutorial; }
  bool SkipDragTutorial() const { return skipDragTutorial; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnActiveQuestChanged();
  void OnQuestCompleted(BaseQuest& quest);
  void OnArrowBlockStartHide();
  Routine OpeningRoutine();
  Routine ShowMainBuildingRoutine();
  Routine BackToQuestsRoutine();
  IDestinationArrow* Arrow() const;
  void SetMainBuildingCamera(bool on);

  bool listenDragTutorial = false;
  bool skipDragTutorial = false;
  bool isTutorShowed = false;
  bool running_ = false;
  bool started_ = false;
  Subscription blockHide_;
  Subscription state_;
};

}  // namespace by
