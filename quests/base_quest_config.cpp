/*
 * Builds quests depth first: a config makes its own, links them to the parent quest, then has each
 * prerequisite config do the same with an adjusted copy of the generation data. The parent links
 * serve both as the prerequisite tree and as the trail by which loops are found.
 */
#include "quests/base_quest_config.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace by {
namespace {

// A prerequisite already being generated above this quest, for the same kind: a loop in the recipes
// (a factory whose input is made from its own output) would otherwise never end.
bool AlreadyAbove(const BaseQuest* parent, const BaseQuestConfig* config, const ThingConfig* kind) {
  for (const BaseQuest* q = parent; q; q = q->parentForGeneration)
    if (&q->Config() == config && q->ThingConfig().get() == kind) return true;
  return false;
}

}  // namespace

void BaseQuestConfig::GenerateQuests(const QuestGenerationData& data) const {
  if (!AbleGenerateQuest(data)) return;
  std::vector<BaseQuestPtr> made = GenerateQuestImpl(data);
  if (made.empty()) return;
  auto& target = data.TargetChain->Quests;
  // Inserting at the front puts prerequisites ahead of the quest that needs them: for A with
  // prerequisites B then C in the same chain, the chain grows from A to B, A and then to C, B, A.
  target.insert(target.begin(), made.begin(), made.end());
  for (const BaseQuestPtr& quest : made) {
    quest->QuestGenerationType = GetQuestGenerationType();
    quest->parentForGeneration = data.ParentQuest;
    if (data.ParentQuest) data.ParentQuest->ChildQuests.push_back(quest);
  }
  if (!data.GenerateChildQuests) return;
  for (const BaseQuestPtr& quest : made) GenerateChildren(data, quest);
}

void BaseQuestConfig::GenerateChildren(const QuestGenerationData& data, const BaseQuestPtr& quest) const {
  for (const std::string& path : quest->Config().generatedQuests) {
    auto child = Resources::Load<BaseQuestConfig>(path);
    if (!child) {
      Log::Error("Quest config " + name + " names a missing prerequisite config " + path);
      continue;
    }
    // The search starts at the quest itself, so a config that names itself is caught as well.
    if (AlreadyAbove(quest.get(), child.get(), quest->ThingConfig().get())) continue;
    QuestGenerationData record = data;
    // Only this child's copy is redirected to the new chain; its siblings still start from the
    // original target chain.
    if (child->insertionType == InsertionType::NewChainBefore) {
      auto& chains = *data.QuestChains;
      auto at = std::find(chains.begin(), chains.end(), data.TargetChain);
      record.TargetChain = *chains.insert(at, std::make_shared<QuestsChain>());
    }
    record.ParentQuest = quest.get();
    record.ThingConfig = quest->ThingConfig();
    record.DestinationValue = quest->DestinationValue;
    child->GenerateQuests(record);
  }
}

}  // namespace by
