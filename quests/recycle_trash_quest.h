/*
 * Declares the quest, its config and the interface between quest and merchant. The config makes
 * the quest and hands it the merchant found in the scene; the quest then listens to the merchant
 * through two subscriptions while it is active.
 */
#pragma once
// Sell things to the trash merchant until its value line is full. The merchant comes with the creatures;
// the quest reaches it through ITrashMerchant.
#include <string>

#include "quests/base_quest_config.h"

namespace by {

// FullLineValue is the quest's goal and CurrentValue its starting progress. OnValueSetted carries
// the new value, while OnExchangedResources carries none and counts as reaching the goal.
class ITrashMerchant {
 public:
  virtual ~ITrashMerchant() = default;
  virtual int FullLineValue() const = 0;
  virtual int CurrentValue() const = 0;
  virtual Transform* MerchantTransform() = 0;
  virtual Event<int>& OnValueSetted() = 0;
  virtual Event<>& OnExchangedResources() = 0;
};

class RecycleTrashQuestConfig : public BaseQuestConfig {
 public:
  std::string Icon;
  int ThingsToShowArrow = 3;
  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("Icon", &RecycleTrashQuestConfig::Icon);
    d("ThingsToShowArrow", &RecycleTrashQuestConfig::ThingsToShowArrow);
  }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
};

class RecycleTrashQuest : public BaseQuest {
 public:
  RecycleTrashQuest(std::shared_ptr<const RecycleTrashQuestConfig> config, const QuestGenerationData& data,
                    ITrashMerchant* merchant);
  const char* KindName() const override { return "RecycleTrashQuest"; }
  std::string QuestName() const override { return "RecycleTrash"; }
  std::string GetDescription() const override;
  std::string GetQuestIcon() const override { return trashConfig->Icon; }
  Transform* GetQuestTarget() const override { return merchant ? merchant->MerchantTransform() : nullptr; }

 protected:
  void StartListen() override;
  void StopListen() override;

 private:
  std::shared_ptr<const RecycleTrashQuestConfig> trashConfig;
  // Not owned and possibly null, so each use checks it first. It must stay alive while the quest
  // uses it.
  ITrashMerchant* merchant;
  // Both handlers capture the quest, and StopListen ends them together.
  Subscription valueSetted_, exchanged_;
};

}  // namespace by
