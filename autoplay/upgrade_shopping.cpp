/*
 * Runs a shopping trip as a small state machine that Frame advances on each call. Idle turns to
 * Walking when a spot or merchant is active and the coins cover the cheapest upgrade. Walking
 * turns to Buying once the panel is open, or to GaveUp, which lasts until NewLevel unless a
 * merchant's panel opens. Buying falls back to Idle when the panel is gone. Taps go through
 * TapButton, which spaces them out, so a stage simply asks again on the next frame.
 */
#include "autoplay/upgrade_shopping.h"

#include <limits>
#include <memory>

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "ui/game_ui_controller.h"
#include "ui/upgrades_panel.h"

namespace by {
namespace {

constexpr double kGiveUpWalking = 30;  // game seconds on the way to the spot before it plays on
constexpr double kTapPause = 0.4;      // real seconds between taps, so each one lands on a settled panel
constexpr int kShopperFinger = 1;

template <class T>
T* FirstActive(screen::Roster<T>& roster) {
  std::vector<T*> active = roster.Active();
  return active.empty() ? nullptr : active.front();
}

UpgradesPanel* ThePanel() {
  auto* ui = GameUIController::Instance();
  return ui ? ui->UpgradesPanel() : nullptr;
}

bool UpgradesPanelOpen() {
  UpgradesPanel* panel = ThePanel();
  return panel && panel->gameObject().activeSelf();
}

// The price of the cheapest upgrade that is not at its top; none when all are.
std::optional<int> CheapestPrice() {
  auto& upgrades = Game::CharacterUpgradesController();
  std::optional<int> cheapest;
  for (const CharacterUpgradeElement& e : upgrades.Upgrades()) {
    const UpgradeCharacteristicsInfo* ladder = upgrades.GetCharacteristics(e.UpgradeType());
    if (e.MaxLevelReached() || !ladder) continue;
    int cost = ladder->GetUpgradeCost(e.Level());
    if (!cheapest || cost < *cheapest) cheapest = cost;
  }
  return cheapest;
}

// With 40 coins and upgrades at 50 and 30 this is true; with every upgrade at its top there is no
// price and the answer is false.
bool CanPayForOne() {
  std::optional<int> price = CheapestPrice();
  return price && screen::Coins() >= *price;
}

}  // namespace

void UpgradeShopping::NewLevel() {
  stage_ = Stage::Idle;
  spots_.Forget();
  // Without forgetting, the rosters could miss the new level's objects for up to two real seconds.
  merchants_.Forget();
}

UpgradeShopping::Step UpgradeShopping::Frame(const PlayerView& player, double now) {
  if (!player.body) return {};
  // Passing an upgrade merchant opens the panel: buy what can be paid for, then close it.
  if (stage_ != Stage::Buying && UpgradesPanelOpen() && FirstActive(merchants_)) stage_ = Stage::Buying;
  // Comes after the merchant check, so a bot that gave up still shops when a merchant opens the
  // panel.
  if (stage_ == Stage::GaveUp) return {};
  if (stage_ == Stage::Idle) {
    if ((!FirstActive(spots_) && !FirstActive(merchants_)) || !CanPayForOne()) return {};
    stage_ = Stage::Walking;
    walkingSince_ = now;
  }
  if (stage_ == Stage::Walking) return Walk(now);
  return Buy();
}

UpgradeShopping::Step UpgradeShopping::Walk(double now) {
  if (UpgradesPanelOpen()) {
    stage_ = Stage::Buying;
    return {true, {}};
  }
  UpgradeSpot* spot = FirstActive(spots_);
  MerchantController* merchant = spot ? nullptr : FirstActive(merchants_);
  // The limit counts from leaving Idle and includes the time spent standing on the spot until the
  // panel opens.
  if ((!spot && !merchant) || now - walkingSince_ > kGiveUpWalking) {
    stage_ = Stage::GaveUp;
    return {};
  }
  if (merchant) return {true, merchant->transform().position()};
  if (spot->playerInside()) {
    TapButton("UpgradesElement");
    return {true, {}};
  }
  return {true, spot->transform().position()};
}

// Cheapest first, one tap at a time; the panel is closed once nothing more can be paid for.
UpgradeShopping::Step UpgradeShopping::Buy() {
  UpgradesPanel* panel = ThePanel();
  if (!UpgradesPanelOpen()) {
    stage_ = Stage::Idle;
    return {};
  }
  // Stands still until the panel is fully opaque; no card is tapped before that.
  if (!panel->selfCanvas || panel->selfCanvas->alpha < 1) return {true, {}};
  UpgradeButton* best = nullptr;
  int bestPrice = std::numeric_limits<int>::max();
  auto& upgrades = Game::CharacterUpgradesController();
  for (const CharacterUpgradeElement& e : upgrades.Upgrades()) {
    UpgradeButton* card = panel->Card(e.UpgradeType());
    const UpgradeCharacteristicsInfo* ladder = upgrades.GetCharacteristics(e.UpgradeType());
    if (!card || !ladder || !card->upgradeButton || !card->allowUpgrade() || e.MaxLevelReached()) continue;
    int price = ladder->GetUpgradeCost(e.Level());
    // Strictly cheaper wins, so among equal prices the first stays. With 100 coins and prices of
    // 120, 80 and 60, the 120 is passed over and the 60 replaces the 80.
    if (price <= screen::Coins() && price < bestPrice) best = card, bestPrice = price;
  }
  TapButton(best ? best->upgradeButton->gameObject().name : "UpgradesClose");
  return {true, {}};
}

bool UpgradeShopping::TapButton(const std::string& name) {
  double real = Time::unscaledTime();
  Vec2 at;
  // A refused tap leaves nextTap_ alone, so a button that cannot be reached yet is tried again
  // next frame without a further pause.
  if (real < nextTap_ || !screen::ButtonCenter(name, at)) return false;
  nextTap_ = real + kTapPause;
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, kShopperFinger, at);
  Input::Get().Play(script);
  return true;
}

}  // namespace by
