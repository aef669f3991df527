/*
 * Turns the quest chains into a progress bar with a marker for each run of quests in one group. A
 * change of chains rebuilds the groups and the total; a change of active quest counts the quests
 * done, sets the target fill and ticks the markers; Update then moves the image toward that
 * target. Start subscribes to both events and runs both handlers itself, chains first, because the
 * second divides by the total the first computes.
 */
#include "ui/ui_maint_target.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/global_constants.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "quests/quests_controller.h"

namespace by {

BY_COMPONENT(UiMaintTarget);

void UiMaintTarget::Start() {
  if (levelCounter) {
    int visual = Game::LevelsController().GetVisualLevelId(Game::PlayerData().CurrentLevelIndex()) + 1;
    levelCounter->SetText(Sdk::Localize(GlobalConstants::Localize::LEVEL_WITH_CURRENT, {std::to_string(visual)}));
  }
  if (!circlesRoot) circlesRoot = GetComponent<RectTransform>();
  questsController = World::Get().FindObjectOfType<QuestsController>(true);
  if (!questsController) return;
  questsController->OnQuestChainsChanged.Subscribe(this, [this] { OnQuestChainsChanged(); });
  questsController->OnActiveQuestChanged.Subscribe(this, [this] { OnActiveQuestChanged(); });
  OnQuestChainsChanged();
  OnActiveQuestChanged();
}

void UiMaintTarget::OnQuestChainsChanged() {
  for (GroupInfo& info : groupInfos)
    if (info.QuestProgressCircle) World::Get().Destroy(&info.QuestProgressCircle->gameObject());
  groupInfos.clear();
  tottalCount = 0;
  for (const auto& chain : questsController->QuestChains()) {
    tottalCount += static_cast<int>(chain->Quests.size());
    for (const BaseQuestPtr& quest : chain->Quests) {
      // Only the last entry is compared, so quests share a marker only when they follow one
      // another: groups A, A, B, A give three entries. A run may continue from one chain into the
      // next.
      if (groupInfos.empty() || groupInfos.back().Group != quest->QuestsGroup()) {
        GameObject* made = questCirclePrefab && circlesRoot
                               ? World::Get().Instantiate(questCirclePrefab, &circlesRoot->transform())
                               : nullptr;
        auto* circle = made ? made->GetComponent<QuestProgressCircle>() : nullptr;
        groupInfos.push_back({quest->QuestsGroup(), 0, circle});
      }
      ++groupInfos.back().QuestsCount;
    }
  }
  // Each marker stands where its group ends along the bar; anchored there, it stays when the bar resizes.
  int reached = 0;
  for (GroupInfo& info : groupInfos) {
    reached += info.QuestsCount;
    if (!info.QuestProgressCircle) continue;
    auto* rect = info.QuestProgressCircle->GetComponent<RectTransform>();
    if (!rect) continue;
    // Groups of 2, 3 and 5 quests put their markers at 0.2, 0.5 and 1. An entry holds at least one
    // quest, so the total is not zero here.
    float x = static_cast<float>(reached) / static_cast<float>(tottalCount);
    rect->anchorMin = rect->anchorMax = Vec2(x, 0.5f);
    rect->anchoredPosition = Vec2(0, 0);
  }
}

int UiMaintTarget::QuestsDone() const {
  BaseQuest* active = questsController->ActiveQuest();
  // Past the last quest the bar is full; before the first one starts it is empty.
  if (!active) return questsController->AllQuestsDone() ? tottalCount : 0;
  int before = 0;
  for (const auto& chain : questsController->QuestChains())
    for (const BaseQuestPtr& quest : chain->Quests) {
      if (quest.get() == active) return before;
      ++before;
    }
  return tottalCount;
}

void UiMaintTarget::OnActiveQuestChanged() {
  if (tottalCount == 0) return;
  int done = QuestsDone();
  FillTo(static_cast<float>(done) / static_cast<float>(tottalCount));
  for (GroupInfo& info : groupInfos) {
    // The count is used up group by group: with 4 done and groups of 2, 3 and 5, the tests see 4,
    // 2 and -1, so only the first marker is ticked.
    if (info.QuestProgressCircle) info.QuestProgressCircle->SetCompleted(done >= info.QuestsCount);
    done -= info.QuestsCount;
  }
}

void UiMaintTarget::FillTo(float value) {
  targetFill_ = std::clamp(value, 0.0f, 1.0f);
  // A lower target applies at once, since Update only grows the fill.
  if (progressImage && targetFill_ <= progressImage->fillAmount) progressImage->fillAmount = targetFill_;
}

void UiMaintTarget::Update() {
  if (!progressImage || progressImage->fillAmount >= targetFill_) return;
  progressImage->fillAmount = std::min(targetFill_, progressImage->fillAmount + Time::deltaTime() * kFillPerSecond);
}

}  // namespace by
