#pragma once
// The record copied into every step of quest generation: where the new quests go, what they are about and
// what the scene offers.
#include <memory>
#include <vector>

#include "quests/base_quest.h"

namespace by {

class BackPackController;
class Building;
class ThingsPattern;

struct QuestGenerationData {
  QuestChainList* QuestChains = nullptr;
  std::shared_ptr<QuestsChain> TargetChain;
  bool GenerateChildQuests = true;
  BaseQuest* ParentQuest = nullptr;
  ThingConfigPtr ThingConfig;
  int DestinationValue = 1;
  std::shared_ptr<by::QuestsGroup> QuestsGroup;
  ThingsPattern* MainPattern = nullptr;
  std::vector<Building*> AllBuildings;
  // Kinds the scene yields without a factory: what its spawners can give.
  std::vector<ThingConfigPtr> SpawnedThings;
  BackPackController* PlayerBackPack = nullptr;
};

}  // namespace by
