#pragma once
// The player's state of one upgrade: its level, kept in the stored preferences, and the ladder's value at
// that level.
#include <string>

#include "core/character_upgrades_config.h"

namespace by {

class CharacterUpgradeElement {
 public:
  explicit CharacterUpgradeElement(by::UpgradeType type) : type_(type) {}

  by::UpgradeType UpgradeType() const { return type_; }
  int Level() const { return level_; }
  float Value() const { return value_; }
  bool MaxLevelReached() const { return maxLevelReached_; }
  // "pgrd" + the type's name + "_lvsl".
  std::string PrefsKey() const;

  // The stored level (else the current one), clamped to the ladder's top with an error.
  void LoadLevel(const UpgradeCharacteristicsInfo& ladder);
  // One level up, stored and saved at once; at the top it logs and changes nothing.
  void IncreaseLevel(const UpgradeCharacteristicsInfo& ladder);
  void SetLevel(int level, const UpgradeCharacteristicsInfo& ladder);

 private:
  by::UpgradeType type_;
  int level_ = 0;
  float value_ = 0;
  bool maxLevelReached_ = false;
};

// The enumeration name of the type ("Speed", "Backpack", "MineExtraChance").
std::string UpgradeTypeName(UpgradeType type);

}  // namespace by
