/*
 * Turns a set of hide tokens into a panel's alpha and input state. Hide and Show edit the set, and
 * a real change reaches UpdateHide, which either writes the final state directly or replaces the
 * running fade with one towards the new wish.
 */
#include "ui/panel_hider.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace by {

BY_COMPONENT(PanelHider);

namespace {
void SetInteractive(CanvasGroup& g, bool on) {
  g.interactable = on;
  g.blocksRaycasts = on;
}
}  // namespace

void PanelHider::Awake() {
  canvasGroup = GetOrAddComponent<CanvasGroup>(&gameObject());
  if (startFromHiden) {
    SetInteractive(*canvasGroup, false);
    canvasGroup->alpha = 0;
  }
}

void PanelHider::OnEnable() { UpdateHide(); }

bool PanelHider::IsFullShowed() const { return canvasGroup && canvasGroup->alpha >= 1; }

void PanelHider::Hide(const void* token, bool instant) {
  // A token counts once: hiding again with the same one changes nothing, not even the instant
  // flag.
  if (!hideTokens.insert(token).second) return;
  instantHide = instant;
  UpdateHide();
}

void PanelHider::Show(const void* token, bool instant) {
  if (!hideTokens.erase(token)) return;
  instantShow = instant;
  UpdateHide();
}

bool PanelHider::MatchesWish() const {
  const CanvasGroup& g = *canvasGroup;
  if (HasHideTokens()) return !g.interactable && g.alpha <= 0;
  return g.interactable && g.alpha >= 1;
}

void PanelHider::UpdateHide() {
  if (!canvasGroup) return;
  // A fade cannot run on an inactive object, so the end state is written at once.
  if (!gameObject().activeInHierarchy()) {
    SetInteractive(*canvasGroup, !HasHideTokens());
    canvasGroup->alpha = HasHideTokens() ? 0.0f : 1.0f;
    return;
  }
  StopCoroutine(fading);
  if (!MatchesWish()) fading = StartCoroutine(Fade());
}

Routine PanelHider::Fade() {
  CanvasGroup& g = *canvasGroup;
  if (HasHideTokens()) {
    // Input goes off before the fade-out and comes back only after the fade-in, so a half-visible
    // panel takes no presses.
    SetInteractive(g, false);
    if (instantHide) {
      g.alpha = 0;
      co_return;
    }
    while (g.alpha > 0) {
      // At speed 2 a full fade takes half a second.
      g.alpha = std::max(0.0f, g.alpha - Time::deltaTime() * speed);
      co_await NextFrame();
    }
    co_return;
  }
  if (!instantShow) {
    while (g.alpha < 1) {
      g.alpha = std::min(1.0f, g.alpha + Time::deltaTime() * speed);
      if (g.alpha >= 1) break;
      co_await NextFrame();
    }
  }
  SetInteractive(g, true);
  g.alpha = 1;
}

}  // namespace by
