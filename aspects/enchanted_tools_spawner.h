#pragma once
// Drops the enchanted tool near the player while mining: after a number of mined items (the first time a
// fixed count, then a random one) the tool flies down beside the character as an offer of the boost.
// Nothing is counted while the tool is on show or the boost runs.
#include <memory>

#include "aspects/enchanted_tools_aspect.h"
#include "platform/core/behaviour.h"
#include "things/thing.h"

namespace by {

class CharacterAspectsController;
class MiningUnit;
class QuestsController;
class ThingsPositionManager;

class EnchantedToolsSpawner : public Behaviour {
 public:
  std::shared_ptr<EnchantedToolsAspectConfig> config;
  bool useOnlyOnLastChain = false;

  template <class D> static void Describe(D& d) {
    d("config", &EnchantedToolsSpawner::config);
    d("useOnlyOnLastChain", &EnchantedToolsSpawner::useOnlyOnLastChain);
  }

  int MinedItemsCount() const { return minedItemsCount; }
  int AttemptsToShow() const { return attemptsToShow; }
  // The offered tool, made on its first drop and reused.
  const ThingPtr& SpawnedThing() const { return spawnedThing; }

 protected:
  void Start() override;

 private:
  bool ToolOnShow() const;
  bool OnLastChain() const;
  void OnMinedItem();
  void DropTool();

  ThingPtr spawnedThing;
  int minedItemsCount = 0;
  int attemptsToShow = 0;
  Ref<CharacterAspectsController> aspectsController;
  Ref<ThingsPositionManager> positionManager;
  Ref<QuestsController> questsController;
};

}  // namespace by
