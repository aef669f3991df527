/*
 * Fills a random share of fixed spots with chests, or puts chests back on the spots named in the
 * save record. Both ways go through PlaceChest, which enters the chest in activeChests, the map
 * that saving reads; opening a chest takes it out again. Only the spot is saved, so a restored
 * chest draws its config anew.
 */
#include "production/chest_spawner.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/nuvoro_game_config.h"
#include "core/save_records.h"
#include "core/saves_controller.h"
#include "platform/core/random.h"
#include "production/chest.h"

namespace by {

BY_COMPONENT(ChestSpawner);

void ChestSpawner::Awake() {
  if (NuvoroGameConfig::Remote().disableChests) {
    gameObject().SetActive(false);
    return;
  }
  SavableObjectBase::Awake();
}

void ChestSpawner::Load() {
  const ChestSaveData* record = FindEntry(Game::SavesController().ActiveSaveData().Chests, GetSaveName());
  if (!record) {
    PlaceNewChests();
    return;
  }
  // A record without indexes still counts as a saved visit, so no new chests are placed.
  if (!record->ActiveChestsIndexes) return;
  for (int spot : *record->ActiveChestsIndexes) PlaceChest(DrawConfig(), spot);
}

void ChestSpawner::UpdateSavableData() {
  ChestSaveData record;
  for (auto& [chest, spot] : activeChests) record.ActiveChestsIndexes->push_back(spot);
  // The map is ordered by chest address, so sorting gives the record a stable order.
  std::sort(record.ActiveChestsIndexes->begin(), record.ActiveChestsIndexes->end());
  Game::SavesController().ActiveSaveData().AddChest(GetSaveName(), std::move(record));
}

void ChestSpawner::PlaceNewChests() {
  std::vector<int> free(transforms.size());
  for (size_t i = 0; i < free.size(); ++i) free[i] = static_cast<int>(i);
  // Rounds down: 5 spots at a rate of 0.5 give 2 chests. With the rate clamped to 1, count stays
  // within the number of spots and free can't run out.
  const int count = static_cast<int>(std::floor(std::clamp(rate, 0.0f, 1.0f) * transforms.size()));
  for (int k = 0; k < count; ++k) {
    const int pick = Random::Range(0, static_cast<int>(free.size()));
    PlaceChest(DrawConfig(), free[pick]);
    free.erase(free.begin() + pick);
  }
  OnChange.Invoke();
}

std::shared_ptr<ChestConfig> ChestSpawner::DrawConfig() const {
  if (chestConfigs.empty()) return nullptr;
  return chestConfigs[Random::Range(0, static_cast<int>(chestConfigs.size()))];
}

void ChestSpawner::PlaceChest(const std::shared_ptr<ChestConfig>& config, int spot) {
  if (!config || spot < 0 || spot >= static_cast<int>(transforms.size()) || !transforms[spot]) return;
  Transform& at = transforms[spot]->transform();
  Chest* chest = ChestConfig::CrateOne(config, at.position(), at.rotation());
  if (!chest) return;
  activeChests[chest] = spot;
  chest->OnOpened.Subscribe(this, [this](Chest& opened) { OnChestOpened(opened); });
}

void ChestSpawner::OnChestOpened(Chest& chest) {
  activeChests.erase(&chest);
  OnChange.Invoke();
}

}  // namespace by
