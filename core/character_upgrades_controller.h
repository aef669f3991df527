#pragma once
// The character upgrades: the ladders (from "Configs/CharacterUpgradesConfig", replaced by the remote
// ones when present), the player's level of each (in the stored preferences) and their purchase.
#include <memory>
#include <string>
#include <vector>

#include "core/character_upgrade_element.h"
#include "platform/core/event.h"

namespace by {

struct UpgradesRemoteData {
  struct RemoteUpgradeInfo {
    std::string name;  // "Speed", "Backpack" or "Mine Chance"
    std::vector<UpgradeLevelInfo> Levels;
    template <class D> static void Describe(D& d) {
      d("name", &RemoteUpgradeInfo::name);
      d("Levels", &RemoteUpgradeInfo::Levels);
    }
  };
  bool useRemoteUpgrades = false;
  std::vector<RemoteUpgradeInfo> upgradesInfo;
  template <class D> static void Describe(D& d) {
    d("useRemoteUpgrades", &UpgradesRemoteData::useRemoteUpgrades);
    d("upgradesInfo", &UpgradesRemoteData::upgradesInfo);
  }
};

class CharacterUpgradesController {
 public:
  static constexpr const char* kConfigPath = "Configs/CharacterUpgradesConfig";

  CharacterUpgradesController();

  const std::shared_ptr<CharacterUpgradesConfig>& Config() const { return config_; }
  const std::vector<CharacterUpgradeElement>& Upgrades() const { return upgrades_; }
  const std::vector<UpgradeCharacteristicsInfo>& CharacteristicsInfos() const { return characteristicsInfos_; }

  // None, logged, when there is no such upgrade.
  const CharacterUpgradeElement* GetUpgrade(UpgradeType type) const;
  // The ladder in effect for the type; none when missing.
  const UpgradeCharacteristicsInfo* GetCharacteristics(UpgradeType type) const;
  // 0, logged, when there is no such upgrade.
  float GetUpgradeCharacteristicsValue(UpgradeType type) const;
  bool AbleUpgradeCharacteristics(UpgradeType type, bool usingMoney) const;
  bool AbleUpgradeAny() const;
  // True when the level went up; with money the next level's cost is paid.
  bool UpgradeCharacteristics(UpgradeType type, bool usingMoney);
  // Applies the remote "upgradesRemoteData" ladders.
  void OnNuvoroInitialized();
  void ApplyRemoteDocument(const std::string& text);
  // Every element back to level 0; the stored levels stay.
  void ClearData();

  Event<UpgradeType> OnUpgradeIncreased;

 private:
  void BuildElements();
  CharacterUpgradeElement* FindElement(UpgradeType type);
  UpgradeCharacteristicsInfo* FindCharacteristics(UpgradeType type);

  std::shared_ptr<CharacterUpgradesConfig> config_;
  std::vector<UpgradeCharacteristicsInfo> characteristicsInfos_;
  std::vector<CharacterUpgradeElement> upgrades_;
};

}  // namespace by
