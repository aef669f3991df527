#pragma once
// Places chests at a share of its spots and remembers the unopened ones for the rest of the level (the
// save record is cleared when the level finishes, so each visit of the level places new chests).
#include <map>
#include <memory>
#include <vector>

#include "core/savable_object_base.h"
#include "production/chest_config.h"

namespace by {

class ChestSpawner : public SavableObjectBase {
 public:
  std::vector<std::shared_ptr<ChestConfig>> chestConfigs;
  std::vector<Ref<GameObject>> transforms;  // the spots
  float rate = 0.5f;                        // share of the spots that get a chest

  template <class D> static void Describe(D& d) {
    d("chestConfigs", &ChestSpawner::chestConfigs);
    d("transforms", &ChestSpawner::transforms);
    d("rate", &ChestSpawner::rate);
  }

  std::string GetSaveName() const override { return gameObject().name; }
  void Load() override;
  void UpdateSavableData() override;
  // Unopened chests and their spots.
  const std::map<Chest*, int>& ActiveChests() const { return activeChests; }

 protected:
  void Awake() override;

 private:
  void PlaceNewChests();
  void PlaceChest(const std::shared_ptr<ChestConfig>& config, int spot);
  std::shared_ptr<ChestConfig> DrawConfig() const;
  void OnChestOpened(Chest& chest);

  std::map<Chest*, int> activeChests;
};

}  // namespace by
