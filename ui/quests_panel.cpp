/*
 * Carries the active quest from the controller to its card and back. SetQuest binds a quest and
 * its progress event, OnProgress sets a new goal for the bar, and Update moves the bar and has the
 * card finish when the quest's target is reached. The end of that finish asks the controller for
 * the next quest, whose change event leads to SetQuest again. A forced hide parks the quest until
 * the panel is shown again.
 */
#include "ui/quests_panel.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/player_money_controller.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "quests/base_quest_config.h"
#include "quests/quests_controller.h"

namespace by {

BY_COMPONENT(QuestsPanel);

void QuestsPanel::Start() {
  // Hidden first, so a level without a quests controller keeps the panel hidden.
  SetShown(false);
  questsController = World::Get().FindObjectOfType<QuestsController>(true);
  if (!questsController) return;
  if (activeBlock) {
    activeBlock->AllowShowMeHow(false);
    activeBlock->OnShowed.Subscribe(this, [this] { OnShowed(); });
    activeBlock->OnFinishShow.Subscribe(this, [this] { OnFinishVisualCompleted(); });
  }
  questsController->OnActiveQuestChanged.Subscribe(this, [this] { SetQuest(questsController->ActiveQuest()); });
  questsController->OnQuestCompleted.Subscribe(this, [this](BaseQuest& q) { OnQuestCompleted(q); });
  // The event reports later changes only, so the quest already active is taken here.
  SetQuest(questsController->ActiveQuest());
}

void QuestsPanel::SetShown(bool shown) {
  shown_ = shown;
  ApplyGroup();
  if (activeBlock) activeBlock->gameObject().SetActive(shown);
}

void QuestsPanel::SetCovered(bool covered) {
  covered_ = covered;
  ApplyGroup();
}

void QuestsPanel::ApplyGroup() {
  if (!canvasGroup) return;
  // Shown and covered are kept apart, so uncovering the panel brings back whatever state the quest
  // had set.
  canvasGroup->alpha = shown_ && !covered_ ? 1.0f : 0.0f;
  canvasGroup->blocksRaycasts = !covered_;
}

void QuestsPanel::SetQuest(BaseQuest* quest) {
  if (hidden_) {
    // While forcibly hidden the panel only remembers the newest quest, and ShowForcefully sets it
    // up later.
    if (quest) inactiveQuest = quest;
    return;
  }
  if (quest) startValue = quest->GetBaseValue();
  // The old quest's subscription goes first, so its progress can no longer move the bar.
  progress_.Unsubscribe();
  activeQuest_ = quest;
  if (!quest) {
    SetShown(false);
    return;
  }
  progress_ = quest->OnChangeCurrentValue.Subscribe(this, [this](BaseQuest& q) { OnProgress(q); });
  // The card is activated before its setup, which starts a slide routine on it.
  SetShown(true);
  if (activeBlock) activeBlock->ClearQuestVisual(quest);
  // The bar opens at the quest's present value and does not run up to it.
  fillCurrentValue = static_cast<float>(quest->CurrentValue());
  fillDestinationValue = quest->CurrentValue();
  maxValue = quest->DestinationValue;
  DrawBar();
}

float QuestsPanel::Fill() const {
  float shown = std::max(0.0f, fillCurrentValue - static_cast<float>(startValue));
  int total = maxValue - startValue;
  // From a start of 20 to a target of 50, a value of 35 fills 15 / 30 = 0.5 and reads "15/30". A
  // target not above the start counts as full.
  return total > 0 ? std::min(1.0f, shown / static_cast<float>(total)) : 1.0f;
}

std::string QuestsPanel::FillText() const {
  int shown = static_cast<int>(std::max(0.0f, fillCurrentValue - static_cast<float>(startValue)));
  return std::to_string(shown) + "/" + std::to_string(maxValue - startValue);
}

void QuestsPanel::DrawBar() {
  if (activeBlock) activeBlock->SetFilledInfo(Fill(), FillText());
}

void QuestsPanel::OnProgress(BaseQuest& quest) {
  int value = quest.CurrentValue();
  if (value == fillDestinationValue) return;
  // The speed is set so that each step takes the same time: 10 more at 0.5 seconds moves 20 a
  // second.
  fillDestinationValue = value;
  if (std::abs(static_cast<float>(value) - fillCurrentValue) > 1e-6f)
    fillSpeed = (static_cast<float>(value) - fillCurrentValue) / speed;
}

void QuestsPanel::Update() {
  // Once the bar has caught up nothing runs here, so the card is not asked to finish on every
  // frame.
  if (!activeQuest_ || fillCurrentValue >= static_cast<float>(fillDestinationValue)) return;
  fillCurrentValue += static_cast<float>(Time::deltaTime()) * fillSpeed;
  if (fillCurrentValue >= static_cast<float>(fillDestinationValue)) fillCurrentValue = static_cast<float>(fillDestinationValue);
  DrawBar();
  if (fillCurrentValue >= static_cast<float>(maxValue) && activeBlock) activeBlock->MakeFinished();
}

// A quest already complete when its card has slid in pays without waiting for the bar.
void QuestsPanel::OnShowed() {
  if (activeQuest_ && activeQuest_->IsCompleted() && activeBlock) activeBlock->MakeFinished();
}

void QuestsPanel::OnFinishVisualCompleted() {
  if (!ignoreNextQuest && questsController) questsController->GoToNextQuest();
}

// Quests done while another is shown are paid at once and passed over.
void QuestsPanel::OnQuestCompleted(BaseQuest& quest) {
  // The active quest is left out because its own card pays it.
  if (!quest.Config().WorkInBackground || &quest == activeQuest_) return;
  quest.MarkAsAdditiveCompleted();
  if (quest.IsRewardTaken) return;
  Game::PlayerMoneyController().AddMoney(quest.CompletionReward, "quests", true);
  quest.MarkAsRewardTaken(true);
}

void QuestsPanel::AllowShowMeHow(bool showFinger) {
  if (!activeBlock) return;
  // This call also disarms the hint, so arming has to come after it.
  activeBlock->DeactivateShowMeHow();
  activeBlock->AllowShowMeHow(showFinger);
}

void QuestsPanel::HideForcefully() {
  hidden_ = true;
  inactiveQuest = activeQuest_;
  SetShown(false);
}

void QuestsPanel::ShowForcefully() {
  if (!hidden_) return;
  // Cleared before SetQuest, which would otherwise just park the quest again.
  hidden_ = false;
  SetQuest(inactiveQuest);
  inactiveQuest = nullptr;
}

}  // namespace by
