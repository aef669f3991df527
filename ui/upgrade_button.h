#pragma once
// One card of the upgrades panel: the upgrade's current level, what the next level adds, its price (red
// when the coins are short) and the characteristic as it stands; buying happens through the panel.
#include <string>
#include <vector>

#include "core/character_upgrade_element.h"
#include "platform/anim/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sound/sound_event_config.h"
#include "ui/ads_proceed_button.h"

namespace by {

class BackPackController;
class UpgradesPanel;

struct UpgradeButtonInfo {
  std::string UpgradeName;  // text key of the card's title
  by::UpgradeType UpgradeType = UpgradeType::Speed;
  Ref<GameObject> UpgradeVisualObject;     // the picture of this upgrade
  std::vector<std::string> LevelsSprites;  // the picture's sprite by level band
  template <class D> static void Describe(D& d) {
    d("UpgradeName", &UpgradeButtonInfo::UpgradeName);
    d("UpgradeType", &UpgradeButtonInfo::UpgradeType);
    d("UpgradeVisualObject", &UpgradeButtonInfo::UpgradeVisualObject);
    d("LevelsSprites", &UpgradeButtonInfo::LevelsSprites);
  }
};

class UpgradeButton : public Behaviour {
 public:
  static constexpr const char* kValueColorTag = "<color=#22B1C3>";

  Ref<Text> descriptionName;
  std::vector<Ref<Text>> plusTexts;
  Ref<Text> levelText;
  Ref<Text> priceText;
  Vec4 noMoneyPriceColor{1, 0, 0, 1};
  std::string noMoneyUpgradeSprite;
  std::vector<UpgradeButtonInfo> upgradesInfos;
  Ref<Button> upgradeButton;
  Ref<AdsProceedButton> adsButton;
  Ref<GameObject> levelsBlock;
  std::vector<Ref<Image>> levelsImages;
  Vec4 defaultLevelsColor{1, 1, 1, 0.35f};
  Vec4 upgradedLevelsColor{0.13f, 0.69f, 0.76f, 1};
  SoundEventPtr completeSource;  // a purchase
  SoundEventPtr badSource;       // a refusal: coins short or the top level

  template <class D> static void Describe(D& d) {
    d("descriptionName", &UpgradeButton::descriptionName);
    d("plusTexts", &UpgradeButton::plusTexts);
    d("levelText", &UpgradeButton::levelText);
    d("priceText", &UpgradeButton::priceText);
    d("noMoneyPriceColor", &UpgradeButton::noMoneyPriceColor);
    d("noMoneyUpgradeSprite", &UpgradeButton::noMoneyUpgradeSprite);
    d("upgradesInfos", &UpgradeButton::upgradesInfos);
    d("upgradeButton", &UpgradeButton::upgradeButton);
    d("adsButton", &UpgradeButton::adsButton);
    d("levelsBlock", &UpgradeButton::levelsBlock);
    d("levelsImages", &UpgradeButton::levelsImages);
    d("defaultLevelsColor", &UpgradeButton::defaultLevelsColor);
    d("upgradedLevelsColor", &UpgradeButton::upgradedLevelsColor);
    d("completeSource", &UpgradeButton::completeSource);
    d("badSource", &UpgradeButton::badSource);
  }
  template <class M> static void Methods(M& m) {
    m("DoUpgrade", &UpgradeButton::DoUpgrade);
    m("DoUpgradeWithAds", &UpgradeButton::DoUpgradeWithAds);
  }

  // Which upgrade this card is, for whom and in which panel; a card without a picture entry for the type
  // is hidden.
  void Initialize(BackPackController* backpack, UpgradesPanel& panel, UpgradeType type);
  void UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info);
  // The price button: buys, else says why not (coins short: the insufficient-funds help; else top level).
  void DoUpgrade();
  // The advertisement button: the upgrade without paying, once a rewarded advertisement was shown.
  void DoUpgradeWithAds();
  // The characteristic as it stands; with colours, the value is tinted from where it begins.
  std::string GetCharacterisitcsTranslation(bool useColors) const;

  by::UpgradeType upgradeType() const { return upgradeType_; }
  bool useMoneyOnUpgrade() const { return useMoneyOnUpgrade_; }
  bool allowUpgrade() const { return allowUpgrade_; }
  const UpgradeButtonInfo* activeInfo() const { return activeInfo_; }

 protected:
  void Awake() override;

 private:
  void ShowLevelPicture(int level) const;
  void ShowPips(int level) const;
  void ShowPrice(bool enoughMoney);
  void SetPlusTexts(const std::string& text) const;
  // The card's answer to every press: a punch of its scale and the click.
  void Pressed();

  Ref<UpgradesPanel> upgradePanel_;
  Ref<BackPackController> backPack_;
  by::UpgradeType upgradeType_ = UpgradeType::Speed;
  bool useMoneyOnUpgrade_ = true;
  bool allowUpgrade_ = true;
  std::string defaultButtonSprite_;
  Vec4 priceDefaultColor_{1};
  const UpgradeButtonInfo* activeInfo_ = nullptr;
  Tween punch_;
};

// Inserts `tag` where `text` first differs from `plain`, or where `plain` ends when `text` only goes on
// past it; nothing when they are the same.
std::string ColorFromFirstDifference(const std::string& text, const std::string& plain, const std::string& tag);

}  // namespace by
