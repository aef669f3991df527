#pragma once
// A panel that fades its canvas group in and out on real time; a fade takes the share of appearingTime
// that is left to go, so a panel half shown hides in half the time.
#include "platform/anim/tween.h"
#include "platform/ui/canvas.h"
#include "ui/base_panel.h"

namespace by {

class CanvasGroupPanel : public BasePanel {
 public:
  Ref<CanvasGroup> selfCanvas;
  float appearingTime = 0.5f;

  template <class D> static void Describe(D& d) {
    d("selfCanvas", &CanvasGroupPanel::selfCanvas);
    d("appearingTime", &CanvasGroupPanel::appearingTime);
  }

  void Show() override;
  void Hide() override;
  // Off, and fully transparent.
  void Deactivate() override;

 private:
  void FadeTo(float alpha, float seconds, std::function<void()> onComplete);

  Tween fade_;
};

}  // namespace by
