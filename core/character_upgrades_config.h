#pragma once
// The ladders of the character upgrades: per upgrade, its value and price at each level, level 0 first.
#include <limits>
#include <string>
#include <vector>

#include "core/upgrade_type.h"
#include "platform/core/registry.h"

namespace by {

struct UpgradeLevelInfo {
  std::string name;  // editor label
  double Value = 0;  // the characteristic's value at this level
  int Cost = 0;      // coins to reach this level from the one below
  template <class D> static void Describe(D& d) {
    d("name", &UpgradeLevelInfo::name);
    // A hundredfold speed, a hundred more slots or a hundred more things a hit: beyond that no ladder
    // means it, and a negative value stops the character.
    d("Value", &UpgradeLevelInfo::Value, Range{0, 100});
    d("Cost", &UpgradeLevelInfo::Cost, Range{0, std::numeric_limits<int>::max()});
  }
};

struct UpgradeCharacteristicsInfo {
  std::string name;         // editor label
  std::string description;  // editor label
  by::UpgradeType UpgradeType = UpgradeType::Speed;
  std::vector<UpgradeLevelInfo> UpgradeLevels;

  UpgradeCharacteristicsInfo() = default;
  // The copy takes the type and the ladder only.
  UpgradeCharacteristicsInfo(const UpgradeCharacteristicsInfo& other)
      : UpgradeType(other.UpgradeType), UpgradeLevels(other.UpgradeLevels) {}
  UpgradeCharacteristicsInfo& operator=(const UpgradeCharacteristicsInfo&) = default;

  int MaxLevel() const { return static_cast<int>(UpgradeLevels.size()); }
  // The cost of the rung above `level`; the last rung's cost, logged, when there is none.
  int GetUpgradeCost(int level) const;
  // What the next level adds; the first rung's value for level -1.
  double GetUpgradePlusValue(int level) const;

  template <class D> static void Describe(D& d) {
    d("name", &UpgradeCharacteristicsInfo::name);
    d("description", &UpgradeCharacteristicsInfo::description);
    d("UpgradeType", &UpgradeCharacteristicsInfo::UpgradeType);
    d("UpgradeLevels", &UpgradeCharacteristicsInfo::UpgradeLevels);
  }
};

struct CharacterUpgradesConfig : Asset {
  std::vector<UpgradeCharacteristicsInfo> upgrades;

  const std::vector<UpgradeCharacteristicsInfo>& Upgrades() const { return upgrades; }
  template <class D> static void Describe(D& d) { d("upgrades", &CharacterUpgradesConfig::upgrades); }
};

}  // namespace by
