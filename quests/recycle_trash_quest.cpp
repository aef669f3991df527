/*
 * Creates the trash-selling quest and ties its progress to the merchant's value line. The config
 * allows the quest only if the scene has a merchant, and StartListen then turns the merchant's
 * events into quest progress.
 */
#include "quests/recycle_trash_quest.h"

#include "platform/core/world.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_ASSET(RecycleTrashQuestConfig);

namespace {
ITrashMerchant* SceneMerchant() { return World::Get().FindObjectOfType<ITrashMerchant>(true); }
}  // namespace

bool RecycleTrashQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  bool already = false;
  // One such quest per level is enough: the chains built so far are searched first, and the scene
  // only if they hold none.
  ForEachQuest(*data.QuestChains, [&](BaseQuest& q) { already |= dynamic_cast<RecycleTrashQuest*>(&q) != nullptr; });
  return !already && SceneMerchant();
}

std::vector<BaseQuestPtr> RecycleTrashQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
  auto self = std::static_pointer_cast<const RecycleTrashQuestConfig>(Self());
  return {std::make_shared<RecycleTrashQuest>(self, data, SceneMerchant())};
}

RecycleTrashQuest::RecycleTrashQuest(std::shared_ptr<const RecycleTrashQuestConfig> config,
                                     const QuestGenerationData& data, ITrashMerchant* merchant)
    : BaseQuest(config, data), trashConfig(std::move(config)), merchant(merchant) {
  if (merchant) DestinationValue = merchant->FullLineValue();
}

std::string RecycleTrashQuest::GetDescription() const { return Sdk::Localize("SELL_ANY"); }

void RecycleTrashQuest::StartListen() {
  if (!merchant) return;
  // The line's length is read again here, as it may differ from what the constructor saw.
  DestinationValue = merchant->FullLineValue();
  valueSetted_ = merchant->OnValueSetted().Subscribe([this](int value) {
    // A falling line does not take progress back: at 7, a reported 3 is ignored.
    if (value >= CurrentValue()) SetCurrentValue(value);
  });
  // An exchange completes the quest even if the last reported value was below the goal.
  exchanged_ = merchant->OnExchangedResources().Subscribe([this] {
    if (CurrentValue() < DestinationValue) SetCurrentValue(DestinationValue);
  });
  SetCurrentValue(merchant->CurrentValue());
}

void RecycleTrashQuest::StopListen() {
  valueSetted_.Unsubscribe();
  exchanged_.Unsubscribe();
}

}  // namespace by
