#pragma once
// The game-wide saves service: holds the biome's save record, loads it when a level of another biome
// starts, and writes it to the biome's slot files. While a level is played it writes every 2 s of real
// time when a saver changed; when the level finishes it writes twice: the state at the finish, then the
// state without what does not outlive a level.
#include <string>

#include "core/game_state.h"
#include "core/global_constants.h"
#include "core/save_records.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace by {

class InGameControllerBase;
class SavableObjectBase;

class SavesController {
 public:
  // Set after every save (written only when it changes). The slot files are read without it.
  static constexpr const char* SaveKey = GlobalConstants::PlayerPrefs::SAVE_SCENE_PREFIX_NEW;
  static constexpr double AUTO_SAVE_DELAY = 2.0;  // real seconds

  SavesController() = default;
  SavesController(const SavesController&) = delete;
  SavesController& operator=(const SavesController&) = delete;
  ~SavesController();

  // The record in use; savers read their entry from it and store their record in it.
  GameSaveData& ActiveSaveData() { return activeSaveData_; }
  int biomIndex() const { return biomIndex_; }

  // The saver is written with the next save; a saver marked again before then is written once.
  void MarkNeedSave(SavableObjectBase& saver);
  // Every level's in-game controller registers on creation: loads the biome's record when the biome
  // changed and saves for as long as the controller exists.
  void SetGameController(InGameControllerBase& controller);
  void ClearInGameController();
  // After a progress reset: no biome loaded, an empty record.
  void Clear();

 private:
  Routine SaveLoop();
  void OnGameStateChanged(GameState state);
  void AutoSave();
  // Advances the slot and writes the record into it.
  void SaveNextSlot();
  void Load();

  GameSaveData activeSaveData_;
  int biomIndex_ = -1;
  int autoSaveCounter_ = 0;  // last slot written
  Ref<InGameControllerBase> inGameController_;
  bool needSave_ = false;
  SaveMap<Ref<SavableObjectBase>> waitedSavers_;
  RoutineHandle saveLoop_;
  Subscription stateSubscription_;
};

}  // namespace by
