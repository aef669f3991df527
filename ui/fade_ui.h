#pragma once
// The fade overlay: darkens the whole screen around advertisements and scripted transitions, above every
// scene. Created once from the resource "FadeUI"; survives scene changes and is inactive between a Hide
// (or Deactivate) and the next Show. Its fades and waits run on real time.
#include <functional>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/ui/canvas.h"
#include "ui/ads_fade_panel_base.h"

namespace by {

class FadeUI : public Behaviour {
 public:
  static constexpr const char* kResource = "FadeUI";

  Ref<CanvasGroup> canvasGroup;
  Ref<GameObject> simpleBlock;  // the plain dark overlay
  std::vector<Ref<AdsFadePanelBase>> adsPanels;  // by panel type

  template <class D> static void Describe(D& d) {
    d("canvasGroup", &FadeUI::canvasGroup);
    d("simpleBlock", &FadeUI::simpleBlock);
    d("adsPanels", &FadeUI::adsPanels);
  }

  static FadeUI* Generate();

  // Fades to black over appearingTime, then after waitDelay calls onShowed.
  void Show(std::function<void()> onShowed, float waitDelay, float appearingTime);
  // Fades in with the notice panel the settings choose; the panel calls onShowed when its count-down ends.
  // Without a panel to show it is a plain Show.
  void ShowAds(IAdsFadeSettings& settings, std::function<void()> onShowed, float waitDelay, float appearingTime);
  // After waitDelay fades out over appearingTime, calls onHided and deactivates; at once when inactive.
  void Hide(std::function<void()> onHided, float waitDelay, float appearingTime);
  void Deactivate();

 private:
  void FadeIn(float appearingTime, std::function<void()> onComplete);
  void FadeTo(float alpha, float seconds, std::function<void()> onComplete);
  void DeactivatePanels();
  void StopFade();
  void SetAlpha(float alpha);
  Routine WaitThen(float seconds, std::function<void()> then);

  Tween fade_;
};

}  // namespace by
