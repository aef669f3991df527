/*
 * Gives the quest kinds their texts, their target in the scene and their progress. StartListen
 * subscribes to the event that moves the quest on and also sets the value from the present state,
 * so that what happened before the quest became active counts; StopListen ends the subscription.
 * Collect quests follow the backpack, build quests the construction site, and main-building quests
 * the pattern.
 */
#include "quests/quest_kinds.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/sdk/sdk.h"
#include "production/buildable_construction.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "quests/quest_generation_data.h"
#include "quests/quest_sources.h"
#include "things/back_pack_controller.h"

namespace by {

std::string ThingLabel(const ThingConfig* kind) {
  if (!kind) return "";
  // Falls back to the asset's name as the key when no description name is set.
  return Sdk::Localize(kind->DescriptionName.empty() ? kind->name : kind->DescriptionName);
}

// ---- collect ----

CollectResourcesQuest::CollectResourcesQuest(std::shared_ptr<const BaseQuestConfig> config,
                                             const QuestGenerationData& data)
    : BaseQuest(std::move(config), data), playerBackPack(data.PlayerBackPack) {}

std::string CollectResourcesQuest::QuestName() const {
  return "CollectResource-" + (ThingConfig() ? ThingConfig()->name : std::string());
}

std::string CollectResourcesQuest::GetDescription() const {
  return Sdk::Localize("COLLECT") + " " + GetSignedColor() + ThingLabel(ThingConfig().get());
}

Transform* CollectResourcesQuest::GetQuestTarget() const {
  return SourceOf(ThingConfig().get(), playerBackPack);
}

void CollectResourcesQuest::StartListen() {
  if (!playerBackPack) return;
  added_ = playerBackPack->OnThingAdded.Subscribe(&*playerBackPack, [this](const ThingPtr& thing) {
    if (thing && thing->Config() == ThingConfig()) SetCurrentValue(CurrentValue() + 1);
  });
  // An absolute value that replaces earlier progress: with 3 carried the quest starts at 3, and
  // the next matching thing makes it 4. Only additions are listened to, so a thing leaving the
  // backpack does not lower the value.
  SetCurrentValue(playerBackPack->CountOfThings(ThingConfig().get()));
}

void CollectResourcesQuest::StopListen() { added_.Unsubscribe(); }

// ---- build ----

CreateFactoryQuest::CreateFactoryQuest(std::shared_ptr<const BaseQuestConfig> config,
                                       const QuestGenerationData& data, by::Building* building)
    : BaseQuest(std::move(config), data), building_(building) {
  // Overrides the amount from the generation data, since a building is built once.
  DestinationValue = 1;
  // A building that already stands gives a quest that is complete from its creation, with the
  // reward marked as taken.
  if (building_ && building_->IsBuilt()) {
    SetCurrentValue(1);
    MarkAsRewardTaken(false);
  }
}

ILockable* CreateFactoryQuest::Lockable() const { return building_; }

std::string CreateFactoryQuest::BuildingName() const { return building_ ? building_->BuildingName() : std::string(); }

std::string CreateFactoryQuest::GetDescription() const {
  return Sdk::Localize("BUILD") + " " + GetSignedColor() + Sdk::Localize(BuildingName());
}

std::string CreateFactoryQuest::GetQuestIcon() const { return building_ ? building_->BuildingIcon() : std::string(); }

Transform* CreateFactoryQuest::GetQuestTarget() const { return building_ ? &building_->transform() : nullptr; }

void CreateFactoryQuest::StartListen() {
  BuildableConstruction* site = building_ ? building_->Construction() : nullptr;
  // A missing building or site counts as built. No event would come in these cases, so the value
  // is set at once instead of subscribing.
  if (!site || site->IsCompleted() || site->IsBuilt()) {
    SetCurrentValue(1);
    return;
  }
  built_ = site->OnBuilt.Subscribe(site, [this] { SetCurrentValue(1); });
}

void CreateFactoryQuest::StopListen() { built_.Unsubscribe(); }

// ---- main building ----

PutResourcesOnMainBuildingQuest::PutResourcesOnMainBuildingQuest(std::shared_ptr<const BaseQuestConfig> config,
                                                                 const QuestGenerationData& data)
    : BaseQuest(std::move(config), data), mainPattern(data.MainPattern) {
  float coefficient = mainPattern ? mainPattern->GetIncreasedPatternVisualCoefficient(ThingConfig().get()) : 1.0f;
  // Fewer things are needed when the coefficient is above 1, rounded up so that a remainder still
  // takes one more: 10 at coefficient 4 gives 2.5, so 3. Zero or a negative coefficient leaves the
  // amount as it is, which also avoids the division by zero.
  if (coefficient > 0) DestinationValue = static_cast<int>(std::ceil(DestinationValue / coefficient));
}

// Adds up the amounts of the quests for the same kind that come before this one in chain order.
// After two such quests of 5 and 3 the base is 8. If this quest is in no chain, the sum covers all
// quests of its kind.
int PutResourcesOnMainBuildingQuest::GetBaseValue() const {
  if (!chains_) return 0;
  int base = 0;
  for (const auto& chain : *chains_)
    for (const BaseQuestPtr& quest : chain->Quests) {
      if (quest.get() == this) return base;
      auto* put = dynamic_cast<const PutResourcesOnMainBuildingQuest*>(quest.get());
      if (put && put->ThingConfig() == ThingConfig()) base += put->DestinationValue;
    }
  return base;
}

std::string PutResourcesOnMainBuildingQuest::QuestName() const {
  return "PutResourcesOnMain-" + (ThingConfig() ? ThingConfig()->name : std::string());
}

std::string PutResourcesOnMainBuildingQuest::GetDescription() const {
  return Sdk::Localize("BRING_ON_MAIN_CURRENT", {GetSignedColor() + ThingLabel(ThingConfig().get()) + "</color>"});
}

Transform* PutResourcesOnMainBuildingQuest::GetQuestTarget() const {
  return mainPattern ? &mainPattern->transform() : nullptr;
}

void PutResourcesOnMainBuildingQuest::StartListen() {
  if (!mainPattern) return;
  placed_ = mainPattern->OnThingPlaced.Subscribe(mainPattern, [this](const ThingConfigPtr& kind) {
    if (kind == ThingConfig()) SetCurrentValue(CurrentValue() + 1);
  });
  const ThingsPattern::KindNodes* nodes = mainPattern->NodesOf(ThingConfig().get());
  // Filled nodes are all nodes less the free ones: 20 with 14 free gives 6. This counts the whole
  // pattern, including things placed during earlier quests for the kind. A kind without nodes
  // starts at 0.
  SetCurrentValue(nodes ? static_cast<int>(nodes->Nodes.size()) - nodes->FreeCount : 0);
}

void PutResourcesOnMainBuildingQuest::StopListen() { placed_.Unsubscribe(); }

}  // namespace by
