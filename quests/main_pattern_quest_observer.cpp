/*
 * Recomputes the set of kinds the main building's pattern accepts, each time the quest chains or
 * the active quest change and once in Awake. Without a quests controller nothing is subscribed and
 * the pattern is left alone.
 */
#include "quests/main_pattern_quest_observer.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "production/things_pattern.h"
#include "quests/quest_kinds.h"
#include "quests/quests_controller.h"

namespace by {

BY_COMPONENT_ADDED_BY_CODE(MainPatternQuestObserver);

void MainPatternQuestObserver::Awake() {
  pattern = GetComponentInChildren<ThingsPattern>(true);
  questsController = World::Get().FindObjectOfType<QuestsController>(true);
  if (!questsController) return;
  chains_ = questsController->OnQuestChainsChanged.Subscribe(this, [this] { UpdateAllowed(); });
  active_ = questsController->OnActiveQuestChanged.Subscribe(this, [this] { UpdateAllowed(); });
  UpdateAllowed();
}

void MainPatternQuestObserver::UpdateAllowed() {
  if (!pattern) return;
  BaseQuest* active = questsController->ActiveQuest();
  if (questsController->QuestChains().empty() || !active) {
    // With no chains or no active quest the limit is lifted altogether, which differs from storing
    // an empty set.
    pattern->AllowToGrabThings.reset();
    return;
  }
  ThingConfigSet allowed;
  const QuestsGroup* group = nullptr;
  for (const auto& chain : questsController->QuestChains())
    for (const BaseQuestPtr& quest : chain->Quests) {
      if (quest.get() == active) group = quest->QuestsGroup().get();
      // Tested before the insert, so the next stage's first kind stays out. With stages A, B, B, C
      // and the active quest in B, the kinds of A and both Bs are allowed.
      if (group && quest->QuestsGroup().get() != group) {
        pattern->AllowToGrabThings = std::move(allowed);
        return;
      }
      if (quest->ThingConfig() && dynamic_cast<PutResourcesOnMainBuildingQuest*>(quest.get()))
        allowed.insert(quest->ThingConfig().get());
    }
  pattern->AllowToGrabThings = std::move(allowed);
}

}  // namespace by
