#pragma once
// The panel where coins buy character upgrades: one card per upgrade of the configuration, the balance, a
// strip that says why a purchase did not happen, and labels that float up from a bought card.
#include <vector>

#include "core/upgrade_type.h"
#include "platform/core/event.h"
#include "platform/ui/text.h"
#include "sound/sound_event_config.h"
#include "ui/canvas_group_panel.h"
#include "ui/money_info_block.h"
#include "ui/upgrade_button.h"

namespace by {

class CardArrows;

class UpgradesPanel : public CanvasGroupPanel {
 public:
  static constexpr float kStripSeconds = 1.5f;  // real seconds a message strip stays

  Ref<Text> moneyText;
  std::vector<Ref<UpgradeButton>> buttons;  // in the order of the upgrades configuration
  Ref<Animator> rewardNotReadyAnimator;
  TemplateRef arrowTemplate;  // a CardArrows label
  Ref<GameObject> arrowsParent;
  Ref<Animator> foundsAnimator;
  Ref<Text> foundsText;
  SoundEventPtr openingConfig;

  template <class D> static void Describe(D& d) {
    CanvasGroupPanel::Describe(d);
    d("moneyText", &UpgradesPanel::moneyText);
    d("buttons", &UpgradesPanel::buttons);
    d("rewardNotReadyAnimator", &UpgradesPanel::rewardNotReadyAnimator);
    d("arrowTemplate", &UpgradesPanel::arrowTemplate);
    d("arrowsParent", &UpgradesPanel::arrowsParent);
    d("foundsAnimator", &UpgradesPanel::foundsAnimator);
    d("foundsText", &UpgradesPanel::foundsText);
    d("openingConfig", &UpgradesPanel::openingConfig);
  }
  template <class M> static void Methods(M& m) { m("Hide", &UpgradesPanel::Hide); }

  // On; the cards are set up the first time.
  void Activate() override;
  void Show() override;
  void Hide() override;
  // Buys the upgrade with coins, or takes it for a rewarded advertisement.
  void DoUpgrade(UpgradeType type, bool withMoney);
  void ShowInsuffiendFounds();
  void ShowMaxLevelReached();
  // A label that is free, made from the template when all are in use.
  CardArrows* GetArrow();
  // Every card and the balance as they stand.
  void RebuildVisual();

  UpgradeButton* Card(UpgradeType type) const;
  bool isInitialized() const { return isInitialized_; }
  UpgradeType lastUpgradeType() const { return lastUpgradeType_; }

 private:
  void Initialize();
  void Flash(Animator& strip);

  bool isInitialized_ = false;
  UpgradeType lastUpgradeType_ = UpgradeType::Speed;
  std::vector<std::pair<UpgradeType, Ref<UpgradeButton>>> cards_;
  Ref<MoneyInfoBlock> moneyBlock_;
  std::vector<Ref<CardArrows>> arrows_;
  Subscription moneySubscription_;
};

}  // namespace by
