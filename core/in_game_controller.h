#pragma once
// The controller of building levels: the level finishes once its main building is full (and, when the
// remote configuration asks for it, every quest is done).
#include "core/in_game_controller_base.h"
#include "core/interface_ref.h"
#include "core/level_goal.h"

namespace by {

class FinishingController;

class InGameController : public InGameControllerBase {
 public:
  Ref<GameObject> mainConstruction;  // the level's main building site

  template <class D> static void Describe(D& d) { d("mainConstruction", &InGameController::mainConstruction); }
  template <class M> static void Methods(M& m) { m("Restart", &InGameController::Restart); }

  FinishingController* GetFinishingController() const { return finishingController_.get(); }
  IMainConstruction* MainConstruction() const;

  void FinishLevel() override;
  // Reloads the scene directly, without the loading screen.
  void Restart();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool GoalReached() const;

  Ref<FinishingController> finishingController_;
  InterfaceRef<IQuestsProgress> questsController_;
};

}  // namespace by
