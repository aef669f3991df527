/*
 * Tests the level's goal on every update while the game is in play and ends the level once. Awake
 * collects the scene objects this needs and gives the main construction its pattern.
 */
#include "core/in_game_controller.h"

#include "core/finishing_controller.h"
#include "core/game.h"
#include "core/levels_controller.h"
#include "core/nuvoro_game_config.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(InGameController);

void InGameController::Awake() {
  // Runs first so that, with the services present, the save record is loaded before the
  // construction is set up.
  InGameControllerBase::Awake();
  // Inactive ones included: while the scene wakes, the objects after this one are not active yet.
  finishingController_ = FindObjectOfType<FinishingController>(true);
  questsController_ = FindObjectOfType<IQuestsProgress>(true);
  if (auto* main = MainConstruction()) {
    const LevelInfoRef& level = Game::LevelsController().Current();
    main->SetAsMainConstruction(level ? level->MainPattern() : nullptr);
  }
  if (auto ambient = Resources::LoadTemplate("AmbientController")) Instantiate(ambient);
}

IMainConstruction* InGameController::MainConstruction() const {
  return mainConstruction ? mainConstruction->GetComponent<IMainConstruction>() : nullptr;
}

void InGameController::Update() {
  if (GameState() == GameState::InGame && GoalReached()) FinishLevel();
}

bool InGameController::GoalReached() const {
  auto* main = MainConstruction();
  // A fill rate of 0.99 keeps the level running, and without a main construction the goal is never
  // reached.
  if (!main || main->FillRate() < 1) return false;
  if (NuvoroGameConfig::Remote().finishWithAllQuests == 0) return true;
  // A scene without a quests controller counts as having its quests done.
  return !questsController_ || questsController_->AllQuestsDone();
}

void InGameController::FinishLevel() {
  // Without this check a second call would start another finish-board coroutine.
  if (GameState() == GameState::Finished) return;
  SetInGameState(GameState::Finished);
  if (finishingController_) finishingController_->StartFinish();
}

void InGameController::Restart() { World::Get().LoadSceneAsync(World::Get().activeSceneName()); }

}  // namespace by
