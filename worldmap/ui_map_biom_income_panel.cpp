/*
 * Gathers the income areas under one panel and pays out what they hold. Each added area gets a
 * button whose tap claims that area alone, while the claim window works on all of them through
 * ClaimAll. Both ways end in PayOut, which spawns the money and plays the sound. OnEnable starts a
 * routine that waits until the panel is fully shown and then opens the window if an area is full
 * enough.
 */
#include "worldmap/ui_map_biom_income_panel.h"

#include <algorithm>

#include "core/nuvoro_game_config.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/ui/world_anchor.h"
#include "ui/rewarded_offer.h"
#include "worldmap/map_biom_income_controller.h"
#include "worldmap/money_texts.h"

namespace by {

// For example 7 gives 7, 150 gives 10 and 250 gives 12 by integer division. Zero or less gives 1,
// so the result is never below 1, and at 200 the last two rules meet at 10.
int UiMapBiomIncomePanel::MoneyPerCoin(int amount) {
  if (amount < 10) return std::max(amount, 1);
  if (amount >= 200) return amount / 20;
  return 10;
}

void UiMapBiomIncomePanel::Awake() {
  ownHider = gameObject().GetComponent<PanelHider>();
  moneyInfoBlock = FindObjectOfType<MoneyInfoBlock>(true);
  if (claimWindow) claimWindow->SetActive(false);
}

PanelHider* UiMapBiomIncomePanel::ButtonsHider() const {
  return buttonsRoot ? buttonsRoot->GetComponent<PanelHider>() : nullptr;
}

// Areas that are gone are skipped, so callers can use the pointers without a check. The list is
// built anew for each call and should not be kept across frames.
std::vector<MapBiomIncomeController*> UiMapBiomIncomePanel::Controllers() const {
  std::vector<MapBiomIncomeController*> list;
  for (auto& c : allControllers)
    if (c) list.push_back(c.get());
  return list;
}

void UiMapBiomIncomePanel::AddMapBiomIncomeController(MapBiomIncomeController& controller) {
  if (!buttonTemplate) return;
  GameObject* go = Instantiate(buttonTemplate, buttonsRoot ? &buttonsRoot->transform() : &transform());
  auto* button = go->GetComponent<UiMapBiomIncomeButton>();
  if (!button) return Log::Error("UiMapBiomIncomePanel: the button template has no UiMapBiomIncomeButton");
  if (auto* anchor = go->GetComponent<WorldAnchor>()) anchor->target = &controller.ButtonTarget();
  // The controller has to be set first: the finger routine reads it, and a tap is dropped without
  // one.
  button->Initialize(controller);
  button->StartCoroutine(button->FingerCheck());
  taps_.push_back(button->OnClickOpen.Subscribe(this, [this](UiMapBiomIncomeButton& b) { OnAreaTap(b); }));
  buttons.emplace_back(button);
  allControllers.emplace_back(&controller);
}

void UiMapBiomIncomePanel::OnAreaTap(UiMapBiomIncomeButton& button) {
  MapBiomIncomeController* controller = button.Controller();
  if (!controller) return;
  int amount = controller->ClaimMoney(1);
  // An area with nothing to claim gives no coins and no sound.
  if (amount > 0) PayOut(amount, button.transform().position());
}

void UiMapBiomIncomePanel::PayOut(int amount, Vec3 uiPosition) {
  if (moneyInfoBlock) moneyInfoBlock->SpawnMoneyAt(uiPosition, amount, MoneyPerCoin(amount));
  if (sountEventReceiver && gemsConfig) sountEventReceiver->Play(gemsConfig);
}

void UiMapBiomIncomePanel::LateUpdate() {
  if (!windowOpen_) return;
  auto controllers = Controllers();
  if (controllers.empty()) return;
  int amount = 0, cap = 0;
  float perMinute = 0, progressSum = 0;
  for (auto* c : controllers) {
    // Factor 1 matches the plain claim, so the sum shown is not the tripled one.
    amount += c->CurrentMoneyForAdd(1);
    cap += c->MaxMoney();
    perMinute += c->GetMoneyForSpan(60);
    progressSum += c->CurrentProgress();
  }
  if (amountText) amountText->SetText(AmountText(amount, cap));
  if (revenueText) revenueText->SetText(RateText(perMinute, false));
  // A plain mean, not weighted by cap: areas at 0.2 and 0.6 fill the ring to 0.4. The early return
  // on an empty list keeps this from dividing by zero.
  if (progress) progress->fillAmount = progressSum / static_cast<float>(controllers.size());
}

void UiMapBiomIncomePanel::OnEnable() { StartCoroutine(OpenWhenShown()); }

Routine UiMapBiomIncomePanel::OpenWhenShown() {
  co_await NextFrame();
  co_await NextFrame();
  co_await WaitEndOfFrame();
  while (true) {
    PanelHider* buttonsHider = ButtonsHider();
    // A panel hidden for the map's reveal holds the routine here, looking again at each frame's
    // end, so the window does not open over the reveal. A missing hider counts as shown.
    bool shown = (!ownHider || (!ownHider->HasHideTokens() && ownHider->IsFullShowed())) &&
                 (!buttonsHider || buttonsHider->IsFullShowed());
    if (shown) break;
    co_await WaitEndOfFrame();
  }
  float fullest = 0;
  // The fullest area decides, not the mean: one at 0.9 among empty ones counts as 0.9. With no
  // areas the value stays 0.
  for (auto* c : Controllers()) fullest = std::max(fullest, c->CurrentProgress());
  if (fullest > NuvoroGameConfig::Remote().map_show_popup_edge) ShowClaimWindow();
}

void UiMapBiomIncomePanel::ShowClaimWindow() {
  if (windowOpen_ || !claimWindow) return;
  windowOpen_ = true;
  claimWindow->SetActive(true);
  for (auto& panel : hideOnShow)
    if (panel) panel->Hide(this);
  // The offer is reported when a reward is ready, the same condition under which its button
  // appears.
  bool ready = RewardedOffer::RewardReady(kClaim3xReward);
  if (ready) RewardedOffer::ReportOffer(kClaim3xReward);
  if (claim3xButton) claim3xButton->SetActive(ready);
}

void UiMapBiomIncomePanel::HideClaimWindow() {
  // Without this guard a second close would call Show on panels that this window had not hidden.
  if (!windowOpen_) return;
  windowOpen_ = false;
  if (claimWindow) claimWindow->SetActive(false);
  for (auto& panel : hideOnShow)
    if (panel) panel->Show(this);
}

int UiMapBiomIncomePanel::ClaimAll(float factor) {
  int sum = 0;
  for (auto* c : Controllers()) sum += c->ClaimMoney(factor);
  return sum;
}

void UiMapBiomIncomePanel::ClaimMoney() {
  if (!Controllers().empty()) {
    int sum = ClaimAll(1);
    if (sum > 0) PayOut(sum, moneySpawnPoint ? moneySpawnPoint->transform().position() : transform().position());
  }
  HideClaimWindow();
}

// Pays only for an advertisement watched to its end; one skipped or failed leaves the areas filling.
void UiMapBiomIncomePanel::ClaimWithAds() {
  if (!Controllers().empty()) {
    // The result arrives later, when the panel may be gone, so the callback holds a Ref and looks
    // it up again. The window closes right away without waiting for it.
    Ref<UiMapBiomIncomePanel> self(this);
    RewardedOffer::ShowRewarded(kClaim3xReward, [self](bool watched) {
      UiMapBiomIncomePanel* panel = self.get();
      if (!panel || !watched) return;
      // The areas are claimed here rather than before the advertisement, so the sum includes what
      // they hold by the time it ends.
      int sum = panel->ClaimAll(kClaimMultiplier);
      if (sum > 0) {
        GameObject* at = panel->moneySpawnPoint ? panel->moneySpawnPoint.get() : &panel->gameObject();
        panel->PayOut(sum, at->transform().position());
      }
    });
  }
  HideClaimWindow();
}

void UiMapBiomIncomePanel::HideAll() {
  // The buttons may hang under a root with its own hider, so both are told. ShowAll must follow
  // with the same owner to lift the hiding.
  if (ownHider) ownHider->Hide(this);
  if (PanelHider* hider = ButtonsHider()) hider->Hide(this);
}

void UiMapBiomIncomePanel::ShowAll() {
  if (ownHider) ownHider->Show(this);
  if (PanelHider* hider = ButtonsHider()) hider->Show(this);
}

BY_COMPONENT(UiMapBiomIncomePanel);

}  // namespace by
