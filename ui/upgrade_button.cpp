/*
 * Draws one upgrade card and passes its presses on to the panel. The panel first binds the card to
 * an upgrade type, then sends it a fresh status whenever levels or coins may have changed. That
 * status picks one of three looks: top level with no buttons, an advertisement button, or a price
 * button. It also stores whether the next purchase costs coins, which a later press hands back to
 * the panel.
 */
#include "ui/upgrade_button.h"

#include <algorithm>
#include <string>

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/global_constants.h"
#include "core/player_money_controller.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"
#include "things/back_pack_controller.h"
#include "ui/card_arrows.h"
#include "ui/game_ui_controller.h"
#include "ui/rewarded_offer.h"
#include "ui/upgrades_panel.h"

namespace by {

BY_COMPONENT(UpgradeButton);

namespace {

// The text key of a characteristic and its parameter.
struct Characteristic {
  const char* key = nullptr;
  int value = 0;
};

Characteristic CharacteristicOf(UpgradeType type, float value, const BackPackController* backpack) {
  namespace L = GlobalConstants::Localize;
  switch (type) {
    case UpgradeType::MineExtraChance:
      return {L::EXTRA_RATE_CURRENT, static_cast<int>(value * 100)};
    case UpgradeType::Backpack:
      return {L::SLOTS_WITH_CURRENT, static_cast<int>(value + (backpack ? backpack->defaultThingsCount : 0))};
    case UpgradeType::Speed:
      return {L::SPEED_WITH_CURRENT, static_cast<int>(value * 100 + 100)};
  }
  return {};
}

}  // namespace

// With "Speed 125%" and "Speed %" the texts part at index 6, so the tag lands just before 125. No
// closing tag is added, so the colour runs on to the end of the text.
std::string ColorFromFirstDifference(const std::string& text, const std::string& plain, const std::string& tag) {
  size_t n = std::min(text.size(), plain.size());
  for (size_t i = 0; i < n; ++i)
    if (text[i] != plain[i]) return text.substr(0, i) + tag + text.substr(i);
  // A value at the very end: the text without it is where the two agree.
  return text.size() > n ? text.substr(0, n) + tag + text.substr(n) : text;
}

// The normal sprite and price colour are remembered here, before ShowPrice can overwrite them with
// the no-money look.
void UpgradeButton::Awake() {
  if (upgradeButton) {
    if (auto* image = upgradeButton->gameObject().GetComponent<Image>()) defaultButtonSprite_ = image->sprite;
  }
  if (priceText) priceDefaultColor_ = priceText->color;
}

void UpgradeButton::Initialize(BackPackController* backpack, UpgradesPanel& panel, UpgradeType type) {
  backPack_ = backpack;
  upgradeType_ = type;
  upgradePanel_ = &panel;
  activeInfo_ = nullptr;
  for (const UpgradeButtonInfo& info : upgradesInfos) {
    bool mine = info.UpgradeType == type && !activeInfo_;
    // The first matching entry wins. This pointer looks into upgradesInfos, so that vector must
    // not be resized while the card is in use.
    if (mine) activeInfo_ = &info;
    if (info.UpgradeVisualObject) info.UpgradeVisualObject->SetActive(mine);
  }
  if (!activeInfo_) {
    Log::Error(Fmt("Can't find info about upgrade = {0}", UpgradeTypeName(type)));
    gameObject().SetActive(false);
    return;
  }
  if (descriptionName) descriptionName->SetText(Sdk::Localize(activeInfo_->UpgradeName));
}

std::string UpgradeButton::GetCharacterisitcsTranslation(bool useColors) const {
  float value = Game::CharacterUpgradesController().GetUpgradeCharacteristicsValue(upgradeType_);
  Characteristic c = CharacteristicOf(upgradeType_, value, backPack_.get());
  if (!c.key) return "upgrade";
  std::string text = Sdk::Localize(c.key, {std::to_string(c.value)});
  if (!useColors) return text;
  return ColorFromFirstDifference(text, Sdk::Localize(c.key), kValueColorTag);
}

void UpgradeButton::UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) {
  // Both flags start afresh, as an earlier status may have cleared them when coins were short.
  useMoneyOnUpgrade_ = allowUpgrade_ = true;
  int level = element.Level();
  // Levels count from 0 inside and from 1 on screen.
  if (levelText) levelText->SetText(Sdk::Localize(GlobalConstants::Localize::LVL_CURRENT, {std::to_string(level + 1)}));
  ShowLevelPicture(level);
  if (descriptionName) descriptionName->SetText(GetCharacterisitcsTranslation(true));
  bool top = element.MaxLevelReached();
  if (!top) {
    // Adding 0.5 before the cut rounds the percentage: 0.29 times 100 can land just under 29 and
    // would otherwise show as 28.
    double plus = info.GetUpgradePlusValue(level);
    SetPlusTexts(upgradeType_ == UpgradeType::Backpack
                     ? Sdk::Localize(GlobalConstants::Localize::CURRENT_SLOTS, {std::to_string(static_cast<int>(plus))})
                     : Fmt("+{0}%", static_cast<int>(plus * 100 + 0.5)));
  }
  if (top) {
    if (upgradeButton) upgradeButton->gameObject().SetActive(false);
    if (adsButton) adsButton->gameObject().SetActive(false);
    if (levelsBlock) levelsBlock->SetActive(false);
    return;
  }
  ShowPips(level);
  int cost = info.GetUpgradeCost(level);
  bool enoughMoney = Game::PlayerMoneyController().MoneyCount() >= cost;
  // Short of coins with upgrade advertisements in use, the card swaps its price button for the
  // advertisement one and stays allowed. Without them the price button remains, in its no-money
  // look, and only allowUpgrade_ drops.
  if (!enoughMoney && RewardedOffer::UseUpgradeAds()) {
    useMoneyOnUpgrade_ = false;
    if (adsButton) {
      adsButton->gameObject().SetActive(true);
      adsButton->Activate(RewardType::UpgradeReward);
    }
    if (upgradeButton) upgradeButton->gameObject().SetActive(false);
    return;
  }
  if (!enoughMoney) allowUpgrade_ = false;
  ShowPrice(enoughMoney);
  if (adsButton) adsButton->gameObject().SetActive(false);
  if (priceText) priceText->SetText(std::to_string(cost));
}

void UpgradeButton::ShowLevelPicture(int level) const {
  if (!activeInfo_ || activeInfo_->LevelsSprites.empty() || !activeInfo_->UpgradeVisualObject) return;
  // One band lasts as many levels as there are pips, and at least 1 to avoid dividing by zero.
  // With 5 pips, level 7 gives band 1; with only 2 sprites, level 12 would give band 2 and is held
  // at 1.
  int pips = std::max<int>(1, static_cast<int>(levelsImages.size()));
  int band = std::min<int>(level / pips, static_cast<int>(activeInfo_->LevelsSprites.size()) - 1);
  if (auto* image = activeInfo_->UpgradeVisualObject->GetComponent<Image>())
    image->sprite = activeInfo_->LevelsSprites[band];
}

// The pips count levels within the current band of the picture.
void UpgradeButton::ShowPips(int level) const {
  bool shown = upgradeType_ == UpgradeType::MineExtraChance;
  if (levelsBlock) levelsBlock->SetActive(shown);
  if (!shown || levelsImages.empty()) return;
  // With 5 pips, level 7 fills 2 of them, and level 10 starts again with none.
  int filled = level % static_cast<int>(levelsImages.size());
  for (int i = 0; i < static_cast<int>(levelsImages.size()); ++i)
    if (levelsImages[i]) levelsImages[i]->color = i < filled ? upgradedLevelsColor : defaultLevelsColor;
}

void UpgradeButton::ShowPrice(bool enoughMoney) {
  if (upgradeButton) {
    upgradeButton->gameObject().SetActive(true);
    if (auto* image = upgradeButton->gameObject().GetComponent<Image>())
      image->sprite = enoughMoney || noMoneyUpgradeSprite.empty() ? defaultButtonSprite_ : noMoneyUpgradeSprite;
  }
  if (priceText) priceText->color = enoughMoney ? priceDefaultColor_ : noMoneyPriceColor;
}

void UpgradeButton::SetPlusTexts(const std::string& text) const {
  for (const Ref<Text>& plus : plusTexts)
    if (plus) plus->SetText(text);
}

void UpgradeButton::DoUpgrade() {
  auto* ui = GameUIController::Instance();
  if (upgradePanel_) {
    auto& upgrades = Game::CharacterUpgradesController();
    // The first check counts the coins. If it fails, the second one ignores them, which tells a
    // lack of money from the top level.
    bool affordable = upgrades.AbleUpgradeCharacteristics(upgradeType_, true);
    if (ui) ui->PlaySound(affordable ? completeSource : badSource);
    if (affordable) {
      upgradePanel_->DoUpgrade(upgradeType_, useMoneyOnUpgrade_);
      // The label's text is read after the purchase call, so it carries the new value when coins
      // paid for it.
      if (CardArrows* arrow = upgradePanel_->GetArrow())
        arrow->Activate(gameObject(), GetCharacterisitcsTranslation(false));
    } else if (upgrades.AbleUpgradeCharacteristics(upgradeType_, false)) {
      upgradePanel_->ShowInsuffiendFounds();
    } else {
      upgradePanel_->ShowMaxLevelReached();
    }
  }
  Pressed();
}

void UpgradeButton::DoUpgradeWithAds() {
  if (upgradePanel_) upgradePanel_->DoUpgrade(upgradeType_, false);
  Pressed();
}

void UpgradeButton::Pressed() {
  punch_.Kill();
  // A press during the last punch would otherwise start from a half-changed scale.
  transform().SetLocalScale(Vec3(1));
  punch_ = Tween::PunchScale(transform(), Vec3(0.3f), 0.66f, 5, 1).SetUpdate(true);
  if (auto* ui = GameUIController::Instance()) ui->PlayClick();
}

}  // namespace by
