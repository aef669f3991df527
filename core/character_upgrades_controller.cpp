/*
 * Holds the upgrade ladders and, in a parallel list, the player's element for each, and sells the
 * next level. The constructor copies the ladders from the configuration and a remote document may
 * later replace their rungs; both then rebuild the elements from the stored levels. A purchase
 * makes its checks, takes the money, raises and stores the level, then tells the listeners and
 * reports. The two lists must keep the same order and length, because ClearData pairs them by
 * index.
 */
#include "core/character_upgrades_controller.h"

#include "core/game.h"
#include "core/nuvoro_game_config.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "core/remote_document.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/trace.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

// The remote names of the ladders.
const std::pair<const char*, UpgradeType> kRemoteNames[] = {
    {"Speed", UpgradeType::Speed}, {"Backpack", UpgradeType::Backpack}, {"Mine Chance", UpgradeType::MineExtraChance}};

// Called after the level has gone up, so both records carry the new level; only the trace tells
// whether it was paid for.
void ReportUpgrade(UpgradeType type, int level, bool usingMoney) {
  Sdk::ReportEvent("UserUpgrade", {{"level", level},
                                   {"levelIndex", Game::PlayerData().CurrentLevelIndex()},
                                   {"type", UpgradeTypeName(type)}});
  Trace::Event("upgrade_bought", {{"type", UpgradeTypeName(type)}, {"level", level}, {"paid", usingMoney}});
}

}  // namespace

CharacterUpgradesController::CharacterUpgradesController() {
  config_ = Resources::Load<CharacterUpgradesConfig>(kConfigPath);
  // A copy, so that remote rungs can replace these without changing the loaded asset. Without a
  // configuration both lists stay empty and lookups find nothing.
  if (config_) characteristicsInfos_ = config_->Upgrades();
  BuildElements();
}

void CharacterUpgradesController::BuildElements() {
  std::vector<CharacterUpgradeElement> rebuilt;
  for (auto& info : characteristicsInfos_) {
    CharacterUpgradeElement element(info.UpgradeType);
    element.LoadLevel(info);
    rebuilt.push_back(element);
  }
  // This destroys the old elements, so a pointer from GetUpgrade must not be kept across a
  // rebuild.
  upgrades_ = std::move(rebuilt);
}

// Silent and mutable, unlike GetUpgrade; UpgradeCharacteristics calls it once GetUpgrade has found
// the element.
CharacterUpgradeElement* CharacterUpgradesController::FindElement(UpgradeType type) {
  for (auto& element : upgrades_)
    if (element.UpgradeType() == type) return &element;
  return nullptr;
}

const CharacterUpgradeElement* CharacterUpgradesController::GetUpgrade(UpgradeType type) const {
  for (auto& element : upgrades_)
    if (element.UpgradeType() == type) return &element;
  Log::Error(Fmt("Can't find upgrade with type {0}", UpgradeTypeName(type)));
  return nullptr;
}

const UpgradeCharacteristicsInfo* CharacterUpgradesController::GetCharacteristics(UpgradeType type) const {
  for (auto& info : characteristicsInfos_)
    if (info.UpgradeType == type) return &info;
  return nullptr;
}

UpgradeCharacteristicsInfo* CharacterUpgradesController::FindCharacteristics(UpgradeType type) {
  for (auto& info : characteristicsInfos_)
    if (info.UpgradeType == type) return &info;
  return nullptr;
}

float CharacterUpgradesController::GetUpgradeCharacteristicsValue(UpgradeType type) const {
  for (auto& element : upgrades_)
    if (element.UpgradeType() == type) return element.Value();
  Log::Error(Fmt("Can't find upgrade for {0}", UpgradeTypeName(type)));
  return 0;
}

bool CharacterUpgradesController::AbleUpgradeCharacteristics(UpgradeType type, bool usingMoney) const {
  const CharacterUpgradeElement* element = GetUpgrade(type);
  // The top is ruled out before the price is asked, because GetUpgradeCost logs an error when no
  // rung lies above.
  if (!element || element->MaxLevelReached()) return false;
  const UpgradeCharacteristicsInfo* ladder = GetCharacteristics(type);
  if (!ladder) {
    Log::Error(Fmt("Didn't find characteristics of upgrade {0}", UpgradeTypeName(type)));
    return false;
  }
  // With costs 0, 100 and 250, a player at level 1 needs 250 coins. Without money, a free rung is
  // enough.
  return !usingMoney || Game::PlayerMoneyController().MoneyCount() >= ladder->GetUpgradeCost(element->Level());
}

bool CharacterUpgradesController::AbleUpgradeAny() const {
  // Asks without money, so the answer tells whether some ladder has room left, not whether the
  // player can pay.
  for (UpgradeType type : {UpgradeType::Speed, UpgradeType::Backpack, UpgradeType::MineExtraChance})
    if (AbleUpgradeCharacteristics(type, false)) return true;
  return false;
}

bool CharacterUpgradesController::UpgradeCharacteristics(UpgradeType type, bool usingMoney) {
  if (!GetUpgrade(type)) return false;
  CharacterUpgradeElement& element = *FindElement(type);
  const UpgradeCharacteristicsInfo* ladder = GetCharacteristics(type);
  if (element.MaxLevelReached()) return false;
  if (!ladder) {
    Log::Error(Fmt("Didn't find characteristics of upgrade {0}", UpgradeTypeName(type)));
    return false;
  }
  if (usingMoney) {
    int cost = ladder->GetUpgradeCost(element.Level());
    // The balance is checked before anything changes, so a refusal leaves both money and level as
    // they were.
    if (Game::PlayerMoneyController().MoneyCount() < cost) return false;
    Game::PlayerMoneyController().SubstractMoney(cost, "upgrade");
  }
  // IncreaseLevel refuses at the same limit that MaxLevelReached tested above, so a paid upgrade
  // does go up.
  element.IncreaseLevel(*ladder);
  // Listeners run after the level is stored, so they already read the new value.
  OnUpgradeIncreased.SafeInvoke(type);
  ReportUpgrade(type, element.Level(), usingMoney);
  return true;
}

void CharacterUpgradesController::OnNuvoroInitialized() {
  ApplyRemoteDocument(NuvoroGameConfig::Remote().upgradesRemoteData);
}

void CharacterUpgradesController::ApplyRemoteDocument(const std::string& text) {
  auto remote = ReadRemoteDocument<UpgradesRemoteData>(text, "CharacterUpgradesController: upgradesRemoteData parse error");
  if (!remote || !remote->useRemoteUpgrades) return;
  // Entries match by remote name, so "Mine Chance" replaces the MineExtraChance rungs. Unknown
  // names are skipped, ladders not named keep their rungs, and the later of two equal names wins.
  for (auto& entry : remote->upgradesInfo)
    for (auto& [remoteName, type] : kRemoteNames)
      if (entry.name == remoteName)
        if (auto* ladder = FindCharacteristics(type)) ladder->UpgradeLevels = entry.Levels;
  // Without the rebuild the elements would keep values from the old rungs. A stored level beyond a
  // shorter new ladder is clamped here.
  BuildElements();
}

void CharacterUpgradesController::ClearData() {
  // Element i was built from ladder i. A later BuildElements brings the stored levels back.
  for (size_t i = 0; i < upgrades_.size(); ++i) upgrades_[i].SetLevel(0, characteristicsInfos_[i]);
}

}  // namespace by
