#include "core/saves_controller.h"

#include <utility>

#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/levels_controller.h"
#include "core/savable_object_base.h"
#include "core/save_slots.h"
#include "platform/core/trace.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {

SavesController::~SavesController() { ClearInGameController(); }

void SavesController::MarkNeedSave(SavableObjectBase& saver) {
  waitedSavers_.Set(saver.GetSaveName(), Ref<SavableObjectBase>(&saver));
  needSave_ = true;
}

void SavesController::SetGameController(InGameControllerBase& controller) {
  int biom = Game::LevelsController().GetActiveBiomIndex();
  if (biom != biomIndex_) {
    biomIndex_ = biom;
    Load();
  }
  ClearInGameController();
  inGameController_ = &controller;
  // Owned by the controller, so the loop ends with the level's scene.
  saveLoop_ = controller.StartCoroutine(SaveLoop());
  stateSubscription_ = controller.OnChangeInGameState.Subscribe([this](GameState s) { OnGameStateChanged(s); });
}

void SavesController::ClearInGameController() {
  if (auto* controller = inGameController_.get()) controller->StopCoroutine(saveLoop_);
  stateSubscription_.Unsubscribe();
  saveLoop_.reset();
  inGameController_.reset();
  waitedSavers_.Clear();
}

void SavesController::Clear() {
  biomIndex_ = -1;
  ClearInGameController();
  activeSaveData_ = GameSaveData();
}

Routine SavesController::SaveLoop() {
  while (true) {
    co_await WaitRealSeconds(AUTO_SAVE_DELAY);
    if (needSave_ && inGameController_ && inGameController_->GameState() == GameState::InGame) AutoSave();
  }
}

void SavesController::OnGameStateChanged(GameState state) {
  if (state != GameState::Finished) return;
  AutoSave();
  ClearInGameController();
  activeSaveData_.WhenLevelFinished();
  // The endgame's levels repeat for ever: a finished one kept in the record would be finished again the
  // moment it comes round, so each one there starts afresh.
  if (biomIndex_ == static_cast<int>(Game::LevelsController().GameBioms().size())) activeSaveData_ = GameSaveData();
  SaveNextSlot();
}

void SavesController::AutoSave() {
  needSave_ = false;
  // Taken out first: a saver that changes again while it builds its record waits for the next save.
  auto savers = std::move(waitedSavers_);
  waitedSavers_.Clear();
  for (auto& [name, saver] : savers)
    if (saver) saver->UpdateSavableData();
  SaveNextSlot();
}

void SavesController::SaveNextSlot() {
  autoSaveCounter_ = SaveSlots::NextSlot(autoSaveCounter_);
  std::string name = SaveSlots::FileName(biomIndex_, autoSaveCounter_);
  if (!SaveSlots::Write(name, activeSaveData_)) return;
  SaveSlots::MarkNewest(biomIndex_, autoSaveCounter_);
  Trace::Event("save", {{"biome", biomIndex_},
                        {"slot", autoSaveCounter_},
                        {"bytes", DataFolder::Length(name).value_or(0)}});
  PlayerPrefs::SetInt(SaveKey, 1);
  PlayerPrefs::Save();
}

void SavesController::Load() {
  activeSaveData_ = GameSaveData();
  std::string file;
  // The slot files on disk are read whether or not the stored flag says a save was made: a store that
  // was lost must not get the biome's saves overwritten by an empty level. Files that are gone or do not
  // decode are logged and the next newest is tried.
  if (auto data = SaveSlots::ReadNewest(biomIndex_, &file)) {
    activeSaveData_ = std::move(*data);
    activeSaveData_.CheckEmptyData();
  }
  nlohmann::json loaded = file.empty() ? nlohmann::json() : nlohmann::json(file);  // null: a fresh record
  Trace::Event("save_loaded", {{"biome", biomIndex_}, {"file", loaded}});
}

}  // namespace by
