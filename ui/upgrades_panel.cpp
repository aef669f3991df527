/*
 * Runs the upgrade shop: it binds cards to the configured upgrades, redraws them and carries out
 * purchases. Activate must come before the first Show, because it fills the card list that
 * redrawing depends on. A card's press comes back through DoUpgrade, which pays with coins or goes
 * by way of an advertisement, and both ways end in a full redraw.
 */
#include "ui/upgrades_panel.h"

#include <string>

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/global_constants.h"
#include "core/player_money_controller.h"
#include "core/user_unit.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "things/back_pack_controller.h"
#include "ui/card_arrows.h"
#include "ui/game_ui_controller.h"
#include "ui/insufficient_funds_panel.h"
#include "ui/rewarded_offer.h"

namespace by {

BY_COMPONENT(UpgradesPanel);

void UpgradesPanel::Activate() {
  if (!isInitialized_) Initialize();
  CanvasGroupPanel::Activate();
}

void UpgradesPanel::Initialize() {
  isInitialized_ = true;
  auto* player = World::Get().FindObjectOfType<UserUnit>();
  BackPackController* backpack = player ? player->gameObject().GetComponent<BackPackController>() : nullptr;
  auto& upgrades = Game::CharacterUpgradesController();
  const auto& entries = upgrades.CharacteristicsInfos();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entries and buttons pair up by index, so with 3 entries and 2 buttons the third is logged
    // and gets no card.
    if (i >= buttons.size()) {
      Log::Error("Error while edit buttons");
      break;
    }
    // An empty slot is passed over but still uses up its index, which keeps later pairs aligned.
    if (!buttons[i]) continue;
    buttons[i]->Initialize(backpack, *this, entries[i].UpgradeType);
    cards_.emplace_back(entries[i].UpgradeType, buttons[i]);
  }
  if (auto* ui = GameUIController::Instance()) moneyBlock_ = ui->MoneyBlock();
}

UpgradeButton* UpgradesPanel::Card(UpgradeType type) const {
  for (auto& [t, card] : cards_)
    if (t == type) return card.get();
  return nullptr;
}

void UpgradesPanel::Show() {
  CanvasGroupPanel::Show();
  RebuildVisual();
  if (moneyBlock_) moneyBlock_->Show();
  if (auto* ui = GameUIController::Instance()) ui->PlaySound(openingConfig);
  // Coins that land while the panel is open change what can be bought.
  moneySubscription_ = Game::PlayerMoneyController().OnMoneyChanged.Subscribe(this, [this](int) { RebuildVisual(); });
}

void UpgradesPanel::Hide() {
  // The subscription goes first, so coin changes no longer redraw a closed panel.
  moneySubscription_ = {};
  CanvasGroupPanel::Hide();
}

void UpgradesPanel::RebuildVisual() {
  if (moneyText) moneyText->SetText(std::to_string(Game::PlayerMoneyController().MoneyCount()));
  auto& upgrades = Game::CharacterUpgradesController();
  for (const CharacterUpgradeElement& element : upgrades.Upgrades()) {
    UpgradeButton* card = Card(element.UpgradeType());
    const UpgradeCharacteristicsInfo* ladder = upgrades.GetCharacteristics(element.UpgradeType());
    // An upgrade needs both a card and its characteristics; otherwise it is left out of the
    // redraw.
    if (card && ladder) card->UpgradeStatus(element, *ladder);
  }
}

void UpgradesPanel::DoUpgrade(UpgradeType type, bool withMoney) {
  auto& upgrades = Game::CharacterUpgradesController();
  if (withMoney) {
    // Affordability is checked again here, so a request without enough coins changes nothing.
    if (upgrades.AbleUpgradeCharacteristics(type, true)) {
      upgrades.UpgradeCharacteristics(type, true);
      RebuildVisual();
    }
    return;
  }
  if (!RewardedOffer::RewardReady(RewardType::UpgradeReward)) {
    if (rewardNotReadyAnimator) Flash(*rewardNotReadyAnimator);
    return;
  }
  // The callback reads the type from this field when the advertisement closes, not from the
  // argument.
  lastUpgradeType_ = type;
  Ref<UpgradesPanel> self(this);
  // The upgrade is granted when the advertisement closes, whether or not it was watched to its end.
  RewardedOffer::ShowRewarded(RewardType::UpgradeReward, [self](bool) {
    if (!self) return;
    Game::CharacterUpgradesController().UpgradeCharacteristics(self->lastUpgradeType_, false);
    self->RebuildVisual();
  });
}

void UpgradesPanel::ShowInsuffiendFounds() {
  auto* ui = GameUIController::Instance();
  if (InsufficientFundsPanel* help = ui ? ui->InsufficientFundsPanel() : nullptr) help->Show();
}

void UpgradesPanel::ShowMaxLevelReached() {
  if (foundsText) foundsText->SetText(Sdk::Localize(GlobalConstants::Localize::MAX_LEVEL_REACHED));
  if (foundsAnimator) Flash(*foundsAnimator);
}

void UpgradesPanel::Flash(Animator& strip) {
  // The object must be active before its animator can play.
  strip.gameObject().SetActive(true);
  strip.Play("Show", 0);
  // The strip may be destroyed during the wait, so the delayed call holds a reference it can test.
  Ref<Animator> held(&strip);
  Tween::DelayedCall(kStripSeconds, [held] {
    if (held) held->gameObject().SetActive(false);
  }).SetUpdate(true);
}

CardArrows* UpgradesPanel::GetArrow() {
  // A label counts as free until the caller activates it, so two calls without an activation
  // between them can return the same one. The pool only grows, up to the most labels in use at
  // once.
  for (const Ref<CardArrows>& arrow : arrows_)
    if (arrow && !arrow->IsActive()) return arrow.get();
  GameObject* made = Instantiate(arrowTemplate, arrowsParent ? &arrowsParent->transform() : &transform());
  CardArrows* arrow = made ? made->GetComponentInChildren<CardArrows>(true) : nullptr;
  if (arrow) arrows_.emplace_back(arrow);
  return arrow;
}

}  // namespace by
