/*
 * Carries a quest's progress from activation to reward. SetIsActive switches the derived kind's
 * listening on and off, and SetCurrentValue takes new values, ending the listening and releasing
 * the arrow once DestinationValue is reached.
 */
#include "quests/base_quest.h"

#include "quests/quest_generation_data.h"

namespace by {

BaseQuest::BaseQuest(std::shared_ptr<const BaseQuestConfig> config, const QuestGenerationData& data)
    : DestinationValue(data.DestinationValue),
      config_(std::move(config)),
      thingConfig_(data.ThingConfig),
      questsGroup_(data.QuestsGroup) {}

std::string BaseQuest::GetQuestIcon() const { return thingConfig_ ? thingConfig_->Icon : std::string(); }

void BaseQuest::StartWorkWithArrow(IDestinationArrow* arrow) {
  destinationArrow = arrow;
  RebuildArrow();
}

void BaseQuest::StopWorkWithArrow() {
  if (!destinationArrow) return;
  destinationArrow->Hide();
  destinationArrow = nullptr;
}

void BaseQuest::RebuildArrow() {
  if (!destinationArrow) return;
  if (Transform* target = GetQuestTarget()) destinationArrow->SetTarget(target);
  else destinationArrow->Hide();
}

// Completion is reported only on crossing the target: with a target of 5, going from 3 to 5 raises
// OnCompleted, while 5 to 6 raises just the change event.
void BaseQuest::SetCurrentValue(int value) {
  if (IsRewardTaken) return;
  int old = currentValue_;
  currentValue_ = value;
  OnChangeCurrentValue.SafeInvoke(*this);
  if (currentValue_ < DestinationValue) return;
  // Cleared before OnCompleted, so its handlers see an inactive quest and a later
  // SetIsActive(false) does not stop the listening twice.
  if (isActive_) {
    isActive_ = false;
    StopListen();
  }
  if (old < DestinationValue) OnCompleted.SafeInvoke(*this);
  if (destinationArrow) StopWorkWithArrow();
}

void BaseQuest::SetIsActive(bool value) {
  if (value == isActive_) return;
  isActive_ = value;
  if (value) StartListen();
  else StopListen();
}

void BaseQuest::MarkAsRewardTaken(bool notify) {
  IsRewardTaken = true;
  if (notify) OnRewardTaken.SafeInvoke(*this);
}

void BaseQuest::FinishImmideatelly() {
  if (currentValue_ < DestinationValue) SetCurrentValue(DestinationValue);
}

}  // namespace by
