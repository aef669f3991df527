#pragma once
// The offer over a factory: "Mega speed" for a rewarded advertisement while the player stands near, and
// once granted the speed-up's time (the button then stays hidden for the rest of the level).
#include "ads/factory_upgrade_element.h"
#include "platform/anim/animator.h"
#include "platform/ui/text.h"
#include "ui/canvas_group_panel.h"

namespace by {

class FactoryUpgradeUIElement : public Behaviour, public IFactoryUpgradeElement {
 public:
  enum class ShowState { ShowPlus = 0, ShowTimer = 1 };

  Ref<Text> plusText;
  Ref<Text> timerText;
  Ref<CanvasGroupPanel> mineGroup;  // the whole offer
  Ref<GameObject> plusGroup;
  Ref<GameObject> timerGroup;
  Ref<Animator> adsNotReadyAnimator;

  template <class D> static void Describe(D& d) {
    d("plusText", &FactoryUpgradeUIElement::plusText);
    d("timerText", &FactoryUpgradeUIElement::timerText);
    d("mineGroup", &FactoryUpgradeUIElement::mineGroup);
    d("plusGroup", &FactoryUpgradeUIElement::plusGroup);
    d("timerGroup", &FactoryUpgradeUIElement::timerGroup);
    d("adsNotReadyAnimator", &FactoryUpgradeUIElement::adsNotReadyAnimator);
  }
  template <class M> static void Methods(M& m) { m("OnPressReward", &FactoryUpgradeUIElement::OnPressReward); }

  void Initialize(AdvertesimentModule& module) override;
  void Detach() override { advertisementModule = nullptr; }
  void OnPressReward();
  void ShowDelay(float seconds) override;
  void UpdateTimer(float seconds) override;
  void ProceedAfterTimer() override;
  void Show() override;
  void Hide() override;
  void HideAll() override;
  void HideImmediatelly() override;
  ShowState CurrentState() const { return currentState; }
  AdvertesimentModule* Module() const { return advertisementModule; }

 private:
  void SetState(ShowState state);

  AdvertesimentModule* advertisementModule = nullptr;
  ShowState currentState = ShowState::ShowPlus;
};

}  // namespace by
