/*
 * Keeps an upgrade's level, value and top flag in step by ending each change in SetLevel, which
 * works from the ladder the caller passes in. LoadLevel reads the store and IncreaseLevel writes
 * it; SetLevel alone leaves the store untouched.
 */
#include "core/character_upgrade_element.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"

namespace by {

std::string UpgradeTypeName(UpgradeType type) {
  for (auto& [value, name] : *EnumNames<UpgradeType>::Get())
    if (value == type) return name;
  return std::to_string(static_cast<int>(type));
}

// The enumeration name is part of the key, so renaming an upgrade type would lose its stored
// levels.
std::string CharacterUpgradeElement::PrefsKey() const { return "pgrd" + UpgradeTypeName(type_) + "_lvsl"; }

void CharacterUpgradeElement::SetLevel(int level, const UpgradeCharacteristicsInfo& ladder) {
  level_ = level;
  value_ = level >= 0 && level < ladder.MaxLevel() ? static_cast<float>(ladder.UpgradeLevels[level].Value) : 0.0f;
  // With three rungs, level 2 is the top: 2 >= 3 - 1.
  maxLevelReached_ = level >= ladder.MaxLevel() - 1;
}

void CharacterUpgradeElement::LoadLevel(const UpgradeCharacteristicsInfo& ladder) {
  if (PlayerPrefs::HasKey(PrefsKey())) level_ = PlayerPrefs::GetInt(PrefsKey());
  if (level_ < 0) level_ = 0;  // a tampered store: no level lies below the first rung
  if (level_ < ladder.MaxLevel()) {
    SetLevel(level_, ladder);
    return;
  }
  Log::Error(Fmt("Wtf! Level are greater than characteristics {0}!", UpgradeTypeName(type_)));
  // A stored 7 on a ladder of five rungs becomes level 4 in memory only; the store keeps 7.
  SetLevel(ladder.MaxLevel() - 1, ladder);
}

void CharacterUpgradeElement::IncreaseLevel(const UpgradeCharacteristicsInfo& ladder) {
  if (level_ + 1 >= ladder.MaxLevel()) {
    Log::Error(Fmt("Can't increase level because it's greater than characteristics {0}!", UpgradeTypeName(type_)));
    return;
  }
  SetLevel(level_ + 1, ladder);
  PlayerPrefs::SetInt(PrefsKey(), level_);
  PlayerPrefs::Save();
}

}  // namespace by
