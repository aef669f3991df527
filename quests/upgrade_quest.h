#pragma once
// Upgrade the character: the config names, per level, the upgrade type and the level that completes the
// quest. Its target is the upgrade merchant, which does not exist yet: until it does the quest has none.
#include <string>
#include <vector>

#include "core/level_info.h"
#include "core/upgrade_type.h"
#include "quests/base_quest_config.h"

namespace by {

class UpgradeCharacteristicsQuestConfig : public BaseQuestConfig {
 public:
  struct UpgradeInfo {
    std::shared_ptr<LevelInfo> LevelConfig;
    by::UpgradeType UpgradeType = UpgradeType::Speed;
    int UpgradeLevel = 1;
    template <class D> static void Describe(D& d) {
      d("LevelConfig", &UpgradeInfo::LevelConfig);
      d("UpgradeType", &UpgradeInfo::UpgradeType);
      d("UpgradeLevel", &UpgradeInfo::UpgradeLevel);
    }
  };
  struct UpgradeVisualInfo {
    std::string UpgradeDescription;  // localisation key
    by::UpgradeType UpgradeType = UpgradeType::Speed;
    std::string UpgradeIcon;
    template <class D> static void Describe(D& d) {
      d("UpgradeDescription", &UpgradeVisualInfo::UpgradeDescription);
      d("UpgradeType", &UpgradeVisualInfo::UpgradeType);
      d("UpgradeIcon", &UpgradeVisualInfo::UpgradeIcon);
    }
  };

  std::vector<UpgradeInfo> upgrades;
  std::vector<UpgradeVisualInfo> visualsInfo;

  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("upgrades", &UpgradeCharacteristicsQuestConfig::upgrades);
    d("visualsInfo", &UpgradeCharacteristicsQuestConfig::visualsInfo);
  }

  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;

  // The entry of the level being played; the first (logged) when none names it. None when empty.
  const UpgradeInfo* GetCurrentLevelUpgradeInfo() const;
  std::string GetIcon(by::UpgradeType type) const;
  std::string GetLocalization(by::UpgradeType type) const;

 private:
  const UpgradeVisualInfo* Visual(by::UpgradeType type) const;
};

class UpgradeCharacteristicsQuest : public BaseQuest {
 public:
  UpgradeCharacteristicsQuest(std::shared_ptr<const UpgradeCharacteristicsQuestConfig> config,
                              const QuestGenerationData& data, UpgradeCharacteristicsQuestConfig::UpgradeInfo info);
  const char* KindName() const override { return "UpgradeCharacteristicsQuest"; }
  std::string QuestName() const override { return "UpgradeCharacter"; }
  std::string GetDescription() const override;
  std::string GetQuestIcon() const override;
  Transform* GetQuestTarget() const override { return nullptr; }
  // An upgrade bought before completes the quest at once.
  void OnAllQuestsInitialized() override { CheckCompletion(); }
  // Passed over while the upgrade cannot be bought with money.
  bool NeedSkipOnShow() const override;

 protected:
  void StartListen() override;
  void StopListen() override { increased_.Unsubscribe(); }

 private:
  void CheckCompletion();

  std::shared_ptr<const UpgradeCharacteristicsQuestConfig> questConfig;
  UpgradeCharacteristicsQuestConfig::UpgradeInfo upgradeInfo;
  Subscription increased_;
};

}  // namespace by
