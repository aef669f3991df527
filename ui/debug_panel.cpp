/*
 * Builds one button per level on first activation, and lets a tester jump, finish, reset or take
 * money by acting directly on the game's shared controllers. Each button receives its position in
 * the level sequence and this panel. The actions that change level store the new index first and
 * call LoadNext last.
 */
#include "ui/debug_panel.h"

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "core/save_slots.h"
#include "core/saves_controller.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"
#include "worldmap/map_biom_income_data.h"
#include "worldmap/map_building_save_controller.h"

namespace by {

BY_COMPONENT(DebugPanel);

void DebugPanel::Activate() {
  gameObject().SetActive(true);
  if (!isInitialized_) Initialize();
}

void DebugPanel::Deactivate() { gameObject().SetActive(false); }

void DebugPanel::DisableUI() { Deactivate(); }

// The game biomes in order, then one round of the endgame biome.
void DebugPanel::Initialize() {
  isInitialized_ = true;
  const LevelsController& levels = Game::LevelsController();
  int id = 0;
  // The id runs on across biomes: after biomes of 3 and 4 levels the endgame starts at 7. An empty
  // level entry still gets a button and uses up an id, which keeps the later ids equal to their
  // positions.
  for (const BiomInfoRef& biom : levels.GameBioms())
    for (const LevelInfoRef& level : biom->Levels) AddButton(id++, level ? level->name : "");
  if (const BiomInfoRef& endgame = levels.EndgameBiom())
    for (const LevelInfoRef& level : endgame->Levels) AddButton(id++, level ? level->name : "");
}

void DebugPanel::AddButton(int id, const std::string& levelName) {
  if (!levelButtonTemplate) return Log::Error("DebugPanel has no level button template");
  // Without a selectionParent the buttons go directly under the panel.
  GameObject* go = Instantiate(levelButtonTemplate, selectionParent ? &selectionParent->transform() : &transform());
  auto* button = go->GetComponent<LevelSelectionButton>();
  if (!button) return Log::Error("The debug panel's level button has no LevelSelectionButton");
  button->Initialize(id, levelName, *this);
  buttons_.emplace_back(button);
}

void DebugPanel::FinishLevel() {
  auto* controller = InGameControllerBase::Find();
  // Outside a level there is nothing to finish, and the panel stays open.
  if (!controller) return;
  controller->FinishLevel();
  Deactivate();
}

void DebugPanel::SetLevel(int id) {
  Game::PlayerData().SetCurrentLevelIndex(id);
  MapBuildingSaveController::Clear();  // the newest building's reveal plays again at the map
  Deactivate();
  Game::LevelsController().LoadNext();
}

// The level save files go too: the save system reads whatever slot files it finds, so a reset that left
// them would bring the old levels back.
void DebugPanel::ResetProgress() {
  // Deleting the stored preferences doesn't clear what the controllers already hold in memory, so
  // they are reset one by one below.
  PlayerPrefs::DeleteAll();
  MapBuildingSaveController::Clear();
  Game::MapBiomIncomeData().Forget();
  Game::SavesController().Clear();
  // The bound is inclusive and goes one index past the game biomes: with 3 of them, the slot files
  // of 0 to 3 are deleted.
  for (int biom = 0; biom <= static_cast<int>(Game::LevelsController().GameBioms().size()); ++biom)
    for (int slot = 0; slot < SaveSlots::AUTO_SAVE_MAX_COUNT; ++slot) DataFolder::Delete(SaveSlots::FileName(biom, slot));
  Game::PlayerData().SetCurrentLevelIndex(0);
  Game::CharacterUpgradesController().ClearData();
  PlayerMoneyController& money = Game::PlayerMoneyController();
  // Adding the negated balance brings it to zero: 250 coins become 250 - 250.
  money.AddMoney(-money.MoneyCount(), "", false);
  GameSettings& settings = Game::PlayerData().GameSettings();
  // Reloaded after the deletion, then announced by hand so that subscribers hear of the music
  // settings.
  settings.LoadData();
  settings.OnMusicSettingsChanged.SafeInvoke();
  PlayerPrefs::Save();
  Deactivate();
  Game::LevelsController().LoadNext();
}

void DebugPanel::GiveMoney() { Game::PlayerMoneyController().AddMoney(kGivenMoney, "", false); }

}  // namespace by
