#pragma once
// The backpack counter floating over the character ("12/27"): it shows whenever a thing goes in or out
// and fades away a few seconds later, unless the backpack is full. Camera zones hide it while they film.
#include "platform/anim/tween.h"
#include "platform/core/event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "player/back_pack_panel_switch.h"

namespace by {

class BackPackController;
class WorldAnchor;

class BackPackPanel : public Behaviour, public IBackPackPanelSwitch {
 public:
  static constexpr float kHeightOverPlayer = 2.4f;
  static constexpr float kRaisePerRow = 0.52f;  // the stack on the back grows a row every 9 things past 28

  Ref<CanvasGroup> selfCanvas;
  float appearingTime = 0.5f;
  float delayToHide = 3;
  bool showOnRemove = true;
  Ref<Text> inCountText;
  Ref<Text> maxCountText;

  template <class D> static void Describe(D& d) {
    d("selfCanvas", &BackPackPanel::selfCanvas);
    d("appearingTime", &BackPackPanel::appearingTime);
    d("delayToHide", &BackPackPanel::delayToHide);
    d("showOnRemove", &BackPackPanel::showOnRemove);
    d("inCountText", &BackPackPanel::inCountText);
    d("maxCountText", &BackPackPanel::maxCountText);
  }

  // How far the counter rises over its usual height for a backpack holding `count` things.
  static float RaiseFor(int count);

  void Show();
  void Hide();
  void ShowForcefully() override;
  void HideForcefully() override;
  float Alpha() const { return selfCanvas ? selfCanvas->alpha : 0; }
  bool ForcefullyHidden() const { return forcefullyHidden_; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void UpdateTexts();
  void FadeTo(float alpha, float seconds);

  Ref<BackPackController> backPack_;
  Ref<WorldAnchor> anchor_;
  Subscription added_, removed_;
  Tween fade_;
  int lastMaxThingsCount_ = -1;
  double timeToHide_ = -1;
  bool forcefullyHidden_ = false;
};

}  // namespace by
