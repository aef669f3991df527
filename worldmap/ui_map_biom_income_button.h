#pragma once
// The button of one biome area: what it holds and its cap, what it earns a minute, a ring that fills
// towards the cap; a tap claims it. The first time an area holds something, a finger points at it.
#include "platform/core/event.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace by {

class MapBiomIncomeController;

class UiMapBiomIncomeButton : public Behaviour {
 public:
  static constexpr const char* kFingerShownKey = "PP_mpt";
  static constexpr float kFingerFrom = 0.1f;   // progress from which the finger comes
  static constexpr float kFingerUntil = 0.05f;  // and below which it goes

  Ref<Button> button;  // the one on this object when unset
  Ref<Text> amountText;
  Ref<Text> revenueText;
  Ref<Image> progress;
  TemplateRef fingerTemplate;

  template <class D> static void Describe(D& d) {
    d("button", &UiMapBiomIncomeButton::button);
    d("amountText", &UiMapBiomIncomeButton::amountText);
    d("revenueText", &UiMapBiomIncomeButton::revenueText);
    d("progress", &UiMapBiomIncomeButton::progress);
    d("fingerTemplate", &UiMapBiomIncomeButton::fingerTemplate);
  }

  void Initialize(MapBiomIncomeController& controller);
  MapBiomIncomeController* Controller() const { return controller_.get(); }
  bool FingerShown() const { return finger_.get() != nullptr; }
  // The finger, one frame after the button was set up.
  Routine FingerCheck();

  Event<UiMapBiomIncomeButton&> OnClickOpen;

 protected:
  void Update() override;

 private:
  void Click();

  Ref<MapBiomIncomeController> controller_;
  Ref<GameObject> finger_;
  Subscription click_;
};

}  // namespace by
