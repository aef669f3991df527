#pragma once
// The offer over a resource generator: "+50" with the kind's icon while a batch fits, the cooldown's
// timer after a batch, "full" while the pile has no room for one.
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "production/resource_generator_element.h"
#include "ui/canvas_group_panel.h"

namespace by {

class ResourceGeneratorUIElement : public Behaviour, public IResourceGeneratorElement {
 public:
  enum class ShowState { ShowPlus = 0, ShowTimer = 1, ShowFull = 2 };

  Ref<Image> iconImage;
  Ref<Text> plusText;
  Ref<Text> timerText;
  Ref<CanvasGroupPanel> mineGroup;  // the whole offer
  Ref<GameObject> plusGroup;
  Ref<GameObject> fullGroup;
  Ref<GameObject> timerGroup;
  Ref<Animator> adsNotReadyAnimator;

  template <class D> static void Describe(D& d) {
    d("iconImage", &ResourceGeneratorUIElement::iconImage);
    d("plusText", &ResourceGeneratorUIElement::plusText);
    d("timerText", &ResourceGeneratorUIElement::timerText);
    d("mineGroup", &ResourceGeneratorUIElement::mineGroup);
    d("plusGroup", &ResourceGeneratorUIElement::plusGroup);
    d("fullGroup", &ResourceGeneratorUIElement::fullGroup);
    d("timerGroup", &ResourceGeneratorUIElement::timerGroup);
    d("adsNotReadyAnimator", &ResourceGeneratorUIElement::adsNotReadyAnimator);
  }
  template <class M> static void Methods(M& m) { m("OnPressReward", &ResourceGeneratorUIElement::OnPressReward); }

  // "mm:ss", each two digits.
  static std::string TimerText(float seconds);

  void Initialize(ResourcesGenerator& generator) override;
  void OnPressReward();
  void ShowDelay(float seconds) override;
  void UpdateTimer(float seconds) override;
  void ProceedAfterTimer() override;
  void ProceedAbleGetThing() override;
  void Show() override;
  void Hide() override;
  void HideImmediatelly() override;
  ShowState CurrentState() const { return currentState; }

 private:
  void SetState(ShowState state);

  Ref<ResourcesGenerator> resourcesGenerator;
  ShowState currentState = ShowState::ShowPlus;
};

}  // namespace by
