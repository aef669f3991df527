/*
 * Builds the quest chains of a level from the stages of the main building's pattern. Initialize
 * gathers the scene data shared by all chains and must come before GenerateAllQuests. Stage
 * quests, configured custom quests and closing quests are then added in play order, each step
 * handing a copy of the shared data, aimed at a fresh chain, to a quest config that fills it.
 * Groups number the stages, and a final pass removes placeholder quests and empty chains.
 */
#include "quests/quests_generator.h"

#include <algorithm>

#include "core/in_game_controller.h"
#include "core/user_unit.h"
#include "mining/mining_zone_spawner.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "production/building.h"
#include "production/pattern_stage.h"
#include "production/things_pattern.h"
#include "production/things_pattern_zone_builder.h"
#include "quests/quest_configs.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

// Drops nulls and repeats and keeps the order of first appearance, which GenerateEndQuests relies
// on.
void AddOnce(std::vector<ThingConfigPtr>& kinds, const ThingConfigPtr& kind) {
  if (kind && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
}

}  // namespace

// On failure the generator stays uninitialized unless it was set up before, and GenerateAllQuests
// then returns an empty list.
bool QuestsGenerator::Initialize() {
  auto* controller = World::Get().FindObjectOfType<InGameController>(true);
  if (!controller) {
    Log::Error("Can't find InGameController!");
    return false;
  }
  QuestGenerationData base;
  auto* main = dynamic_cast<ThingsPatternZoneBuilder*>(controller->MainConstruction());
  // A missing pattern is not an error here, but it too leads to an empty list.
  base.MainPattern = main ? main->Pattern() : nullptr;
  base.AllBuildings = World::Get().FindObjectsOfType<Building>();
  if (auto* user = World::Get().FindObjectOfType<UserUnit>()) base.PlayerBackPack = user->GetComponent<BackPackController>();
  for (MiningZoneSpawner* spawner : World::Get().FindObjectsOfType<MiningZoneSpawner>())
    for (const ThingConfigPtr& kind : spawner->GetEstimatedThings()) AddOnce(base.SpawnedThings, kind);
  Initialize(base);
  return true;
}

void QuestsGenerator::Initialize(const QuestGenerationData& base) {
  baseQuestGenerationData = base;
  baseQuestGenerationData.GenerateChildQuests = true;
  baseQuestGenerationData.DestinationValue = 1;
  initialized_ = true;
}

// The chain is in the list before it has quests, so a config can see it along with the earlier
// ones. If nothing is added to it, the final pass drops it.
QuestGenerationData QuestsGenerator::CreateNewChainAndData() {
  questChains.push_back(std::make_shared<QuestsChain>());
  QuestGenerationData data = baseQuestGenerationData;
  data.QuestChains = &questChains;
  data.TargetChain = questChains.back();
  data.QuestsGroup = currentQuestsGroup;
  return data;
}

void QuestsGenerator::OpenNextGroup() {
  // A new object, not a raised Index: chains made earlier share the old group and would move along
  // with it.
  auto next = std::make_shared<QuestsGroup>();
  next->Index = currentQuestsGroup->Index + 1;
  currentQuestsGroup = next;
}

QuestChainList QuestsGenerator::GenerateAllQuests() {
  questChains.clear();
  currentQuestsGroup = std::make_shared<QuestsGroup>();
  const ThingsPattern* pattern = baseQuestGenerationData.MainPattern;
  if (!initialized_ || !pattern || !initialQuestConfig) return {};
  std::vector<PatternStage> stages = GetPatternStages(*pattern);
  GenerateCustomStages(CustomAddType::BeforeAll);
  OpenNextGroup();
  for (size_t i = 0; i < stages.size(); ++i) {
    GenerateStageQuests(stages[i]);
    // A group opens before the custom quests that follow a stage, so those belong with the next
    // stage. After the last stage none opens, and its custom quests and the end quests share its
    // group.
    if (i + 1 < stages.size()) OpenNextGroup();
    GenerateCustomStages(CustomAddType::AfterEachStage);
  }
  GenerateCustomStages(CustomAddType::BeforeEndQuests);
  GenerateEndQuests(stages);
  // Placeholders go only now, since GenerateEndQuests still has to see them when it looks for
  // totals already asked for. Empty chains go after them, because removing placeholders can empty
  // a chain.
  for (auto& chain : questChains)
    std::erase_if(chain->Quests, [](const BaseQuestPtr& q) { return q->QuestGenerationType == QuestGenerationType::Fake; });
  std::erase_if(questChains, [](const std::shared_ptr<QuestsChain>& c) { return c->Quests.empty(); });
  QuestChainList out;
  // The swap hands the chains over and leaves the member empty for the next run.
  out.swap(questChains);
  return out;
}

// Gives 0 for a kind the pattern does not have. The pattern itself must exist, which
// GenerateAllQuests checks first.
int QuestsGenerator::NodesOf(const ThingConfig* kind) const {
  const ThingsPattern::KindNodes* nodes = baseQuestGenerationData.MainPattern->NodesOf(kind);
  return nodes ? static_cast<int>(nodes->Nodes.size()) : 0;
}

void QuestsGenerator::GenerateStageQuests(const PatternStage& stage) {
  for (const StageThing& thing : stage.CompleteThings) {
    QuestGenerationData data = CreateNewChainAndData();
    data.GenerateChildQuests = thing.GenerateChildQuests;
    data.ThingConfig = thing.Thing;
    // The stage's share is turned into a number of things using the kind's node count in the whole
    // pattern.
    data.DestinationValue = thing.FactorToCount(NodesOf(thing.Thing.get()));
    initialQuestConfig->GenerateQuests(data);
  }
}

void QuestsGenerator::GenerateCustomStages(CustomAddType type) {
  for (const CustomStage& custom : customStages) {
    // An entry without a quest config is skipped before a chain is made for it.
    if (custom.AddType != type || !custom.Quest) continue;
    QuestGenerationData data = CreateNewChainAndData();
    data.GenerateChildQuests = custom.GenerateChildQuests;
    data.ThingConfig = custom.ThingConfig;
    data.DestinationValue = custom.DestinationValue;
    custom.Quest->GenerateQuests(data);
  }
}

// Asks for the full count of every kind that no earlier quest has asked for in full. All these
// quests go to one chain.
void QuestsGenerator::GenerateEndQuests(const std::vector<PatternStage>& stages) {
  QuestGenerationData data = CreateNewChainAndData();
  std::vector<ThingConfigPtr> kinds;
  for (const PatternStage& stage : stages)
    for (const StageThing& thing : stage.CompleteThings) AddOnce(kinds, thing.Thing);
  for (const ThingsPattern::KindNodes& nodes : baseQuestGenerationData.MainPattern->NodesMap()) AddOnce(kinds, nodes.Kind);
  // Runs backwards: kinds A and B from the stages and C found only in the pattern are asked for as
  // C, B, A.
  for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
    int total = NodesOf(it->get());
    bool asked = false;
    ForEachQuest(questChains, [&](BaseQuest& q) {
      // For a kind with 40 nodes, an earlier main-building quest for 40 makes the closing one
      // needless, while one for 25 does not.
      if (dynamic_cast<const PutResourcesOnMainBuildingQuestConfig*>(&q.Config()) && q.ThingConfig() == *it &&
          q.DestinationValue == total)
        asked = true;
    });
    if (asked) continue;
    data.GenerateChildQuests = false;
    data.ThingConfig = *it;
    data.DestinationValue = total;
    initialQuestConfig->GenerateQuests(data);
  }
}

}  // namespace by
