/*
 * Offers, builds and completes a quest to raise one character upgrade to a given level. The config
 * picks the entry for the current level and refuses while a quest of this kind is already in the
 * chains; otherwise it hands a copy of that entry to a new quest. The quest then subscribes to
 * upgrade changes and compares the upgrade's level with the one in its entry. Icon and description
 * come from a separate list looked up by upgrade type.
 */
#include "quests/upgrade_quest.h"

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/levels_controller.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_ASSET(UpgradeCharacteristicsQuestConfig);

bool UpgradeCharacteristicsQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  // Searches every chain, so at most one upgrade quest exists at a time. An empty upgrades list
  // gives a null info and refuses too, which GenerateQuestImpl relies on.
  bool already = false;
  ForEachQuest(*data.QuestChains, [&](BaseQuest& q) { already |= dynamic_cast<UpgradeCharacteristicsQuest*>(&q) != nullptr; });
  const UpgradeInfo* info = GetCurrentLevelUpgradeInfo();
  return !already && info && Game::CharacterUpgradesController().AbleUpgradeCharacteristics(info->UpgradeType, false);
}

std::vector<BaseQuestPtr> UpgradeCharacteristicsQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
  auto self = std::static_pointer_cast<const UpgradeCharacteristicsQuestConfig>(Self());
  // Dereferences the entry without a check, so it may run only after AbleGenerateQuest has
  // returned true.
  return {std::make_shared<UpgradeCharacteristicsQuest>(self, data, *GetCurrentLevelUpgradeInfo())};
}

const UpgradeCharacteristicsQuestConfig::UpgradeInfo* UpgradeCharacteristicsQuestConfig::GetCurrentLevelUpgradeInfo() const {
  if (upgrades.empty()) return nullptr;
  LevelInfoRef level = Game::LevelsController().GetDesiredLevelInfo();
  // Levels are matched by name rather than by pointer, and entries without a level are passed
  // over. With no match the first entry serves, so only an empty list yields null.
  for (const UpgradeInfo& info : upgrades)
    if (info.LevelConfig && level && info.LevelConfig->name == level->name) return &info;
  Log::Error("Can't find info for level = " + (level ? level->name : std::string()));
  return &upgrades.front();
}

const UpgradeCharacteristicsQuestConfig::UpgradeVisualInfo* UpgradeCharacteristicsQuestConfig::Visual(UpgradeType type) const {
  // Follows the same fallback as the level lookup: null only for an empty list, which GetIcon and
  // GetLocalization turn into an empty string.
  if (visualsInfo.empty()) return nullptr;
  for (const UpgradeVisualInfo& v : visualsInfo)
    if (v.UpgradeType == type) return &v;
  Log::Error("Can't find info for upgrade type " + std::to_string(static_cast<int>(type)));
  return &visualsInfo.front();
}

std::string UpgradeCharacteristicsQuestConfig::GetIcon(UpgradeType type) const {
  const UpgradeVisualInfo* v = Visual(type);
  return v ? v->UpgradeIcon : std::string();
}

std::string UpgradeCharacteristicsQuestConfig::GetLocalization(UpgradeType type) const {
  const UpgradeVisualInfo* v = Visual(type);
  return v ? v->UpgradeDescription : std::string();
}

// BaseQuest is constructed before the members, so config is still whole when it is passed on and
// is moved only afterwards.
UpgradeCharacteristicsQuest::UpgradeCharacteristicsQuest(std::shared_ptr<const UpgradeCharacteristicsQuestConfig> config,
                                                         const QuestGenerationData& data,
                                                         UpgradeCharacteristicsQuestConfig::UpgradeInfo info)
    : BaseQuest(config, data), questConfig(std::move(config)), upgradeInfo(std::move(info)) {
  // Progress is a single step, done or not done; the wanted upgrade level is kept in upgradeInfo
  // and is not the destination value.
  DestinationValue = 1;
}

std::string UpgradeCharacteristicsQuest::GetDescription() const {
  return Sdk::Localize("UPGRADE") + " " + GetSignedColor() + Sdk::Localize(questConfig->GetLocalization(upgradeInfo.UpgradeType));
}

std::string UpgradeCharacteristicsQuest::GetQuestIcon() const { return questConfig->GetIcon(upgradeInfo.UpgradeType); }

bool UpgradeCharacteristicsQuest::NeedSkipOnShow() const {
  return !Game::CharacterUpgradesController().AbleUpgradeCharacteristics(upgradeInfo.UpgradeType, true);
}

void UpgradeCharacteristicsQuest::StartListen() {
  // The type passed by the event is ignored: any increase triggers a check, which reads the level
  // of this quest's own upgrade.
  increased_ = Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe([this](UpgradeType) { CheckCompletion(); });
  CheckCompletion();
}

void UpgradeCharacteristicsQuest::CheckCompletion() {
  const CharacterUpgradeElement* upgrade = Game::CharacterUpgradesController().GetUpgrade(upgradeInfo.UpgradeType);
  // A level above the wanted one also counts, so level 3 completes a quest for level 2. The check
  // runs from several places, and the last condition keeps a finished quest from being set again.
  if (upgrade && upgrade->Level() >= upgradeInfo.UpgradeLevel && CurrentValue() < DestinationValue)
    SetCurrentValue(DestinationValue);
}

}  // namespace by
