#pragma once
// The tutorial's "look here" block: shown while a camera points at something, closed by its continue
// button, which only becomes usable (and visible) a moment after the block first appears, so that a tap
// meant for the game does not close it unread.
#include "platform/core/event.h"
#include "platform/ui/canvas.h"
#include "ui/canvas_group_panel.h"

namespace by {

class TutorialArrowBlock : public CanvasGroupPanel {
 public:
  Ref<CanvasGroup> noThanksGroup;  // the continue button's group
  float delayToShowNoThanks = 1.5f;
  bool isActive = true;

  template <class D> static void Describe(D& d) {
    CanvasGroupPanel::Describe(d);
    d("noThanksGroup", &TutorialArrowBlock::noThanksGroup);
    d("delayToShowNoThanks", &TutorialArrowBlock::delayToShowNoThanks);
  }
  template <class M> static void Methods(M& m) { m("OnPressContinue", &TutorialArrowBlock::OnPressContinue); }

  Event<> OnStartHide;

  void Show() override;
  void Hide() override;
  void OnPressContinue();
  bool ContinueAllowed() const { return delayToShowNoThanks <= 0; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Tween noThanksFade_;
};

}  // namespace by
