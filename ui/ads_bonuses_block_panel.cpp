/*
 * Keeps the offered buttons in a stack and gives each the slot of its index, taken from the
 * positions the buttons had at Awake. Start fills the stack, then listens for each button's boost;
 * a boost that starts takes its button out and the rest close up. The two buttons that join later
 * enter at the end of the stack through OfferOnce.
 */
#include "ui/ads_bonuses_block_panel.h"

#include <algorithm>

#include "ads/ads_bonus_behaviour_controller.h"
#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "platform/anim/tween.h"
#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"

namespace by {

BY_COMPONENT(AdsBonusesBlockPanel);

namespace {
RectTransform* RectOf(AdsBonusesButton& button) { return button.gameObject().GetComponent<RectTransform>(); }
}  // namespace

void AdsBonusesBlockPanel::Awake() {
  for (auto& button : adsButtons) {
    RectTransform* rect = button ? RectOf(*button) : nullptr;
    defaultPositions.push_back(rect ? rect->anchoredPosition : Vec2(0));
  }
}

bool AdsBonusesBlockPanel::JoinsLater(AspectType type) {
  return type == AspectType::SeveralFarmers || type == AspectType::UpgradeSeveralFactories;
}

void AdsBonusesBlockPanel::Start() {
  auto* aspects = CharacterAspectsController::OfPlayer();
  // Without the player's boosts or with the panel turned off remotely, the whole bar goes off and
  // no button is initialized.
  if (!aspects || !Game::AdsBonusBehaviourController().RemoteData().UseAdsPanel) {
    Deactivate();
    return;
  }
  for (auto& button : adsButtons) {
    if (!button) continue;
    if (JoinsLater(button->AspectType())) {
      button->Deactivate();
      continue;
    }
    buttonsStack.push_back(button);
  }
  // This needs the stack already filled: Initialize reports a boost that is running at once, and
  // OnActivated removes a button only if it finds it in the stack.
  for (auto& button : adsButtons) {
    if (!button) continue;
    button->OnActivated.Subscribe(this, [this](AdsBonusesButton& b) { OnActivated(b); });
    button->Initialize(*aspects);
  }
  Layout(false);
}

Vec2 AdsBonusesBlockPanel::PositionOf(size_t index) const {
  return index < defaultPositions.size() ? defaultPositions[index] : Vec2(0);
}

// The tween holds references and checks them on each step, since the button can be gone before the
// slide ends. The start position is read once, here.
void AdsBonusesBlockPanel::SlideTo(AdsBonusesButton& button, Vec2 to, bool hideAfter) {
  RectTransform* rect = RectOf(button);
  if (!rect) return;
  Ref<RectTransform> r(rect);
  Ref<AdsBonusesButton> b(&button);
  Tween::Float(0, 1, kSlideSeconds, [r, from = rect->anchoredPosition, to](float k) {
    if (r) r->anchoredPosition = from + (to - from) * k;
  }).OnComplete([b, hideAfter] {
    if (b && hideAfter) b->Deactivate();
  });
}

void AdsBonusesBlockPanel::OnActivated(AdsBonusesButton& button) {
  auto it = std::find_if(buttonsStack.begin(), buttonsStack.end(),
                         [&button](const Ref<AdsBonusesButton>& b) { return b.get() == &button; });
  // A button not offered now, such as one that joins later, has nothing to remove.
  if (it == buttonsStack.end()) return;
  buttonsStack.erase(it);
  RectTransform* rect = RectOf(button);
  // An inactive button is switched off without a slide.
  if (rect && button.gameObject().activeInHierarchy()) SlideTo(button, rect->anchoredPosition - Vec2(kSlide, 0), true);
  else button.Deactivate();
  Layout(true);
}

void AdsBonusesBlockPanel::OfferOnce(AspectType type, bool& offered) {
  if (offered || !gameObject().activeInHierarchy()) return;
  // Spent before the search, so a boost already running at this moment uses up its one offer. A
  // call while the bar is inactive does not.
  offered = true;
  for (auto& button : adsButtons) {
    if (!button || button->AspectType() != type || button->IsAspectActive()) continue;
    buttonsStack.push_back(button);
    button->gameObject().SetActive(true);
    // Starts kSlide short of its slot in x, so a slot at x 200 starts at 20 and Layout slides it
    // in.
    if (RectTransform* rect = RectOf(*button))
      rect->anchoredPosition = PositionOf(buttonsStack.size() - 1) - Vec2(kSlide, 0);
    Layout(true);
    return;
  }
}

void AdsBonusesBlockPanel::Layout(bool slide) {
  for (size_t i = 0; i < buttonsStack.size(); ++i) {
    AdsBonusesButton& button = *buttonsStack[i];
    if (slide) {
      SlideTo(button, PositionOf(i), false);
    } else if (RectTransform* rect = RectOf(button)) {
      rect->anchoredPosition = PositionOf(i);
    }
  }
}

}  // namespace by
