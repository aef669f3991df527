#pragma once
// The hint beside the quest card ("Show me how"), with a pointing finger that taps at the card for a
// couple of seconds; pressing the card puts the finger away.
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/event.h"
#include "platform/ui/text.h"
#include "ui/canvas_group_panel.h"

namespace by {

class QuestVisualBlock;

class ShowMeHowPanel : public CanvasGroupPanel {
 public:
  Ref<Text> textMesh;
  Ref<GameObject> fingerObject;  // carries a canvas group that fades it
  float fingerTime = 2;
  Ref<QuestVisualBlock> questBlock;
  Ref<Animator> selfAnimator;

  template <class D> static void Describe(D& d) {
    CanvasGroupPanel::Describe(d);
    d("textMesh", &ShowMeHowPanel::textMesh);
    d("fingerObject", &ShowMeHowPanel::fingerObject);
    d("fingerTime", &ShowMeHowPanel::fingerTime);
    d("questBlock", &ShowMeHowPanel::questBlock);
    d("selfAnimator", &ShowMeHowPanel::selfAnimator);
  }

  // Shows the panel with the localised text of `key`; with the finger, until the card is pressed.
  void SetShowMeHowTutorial(const std::string& key, bool useFinger);
  void ShowFinger();
  void Hide() override;
  bool FingerShown() const { return fingerObject && fingerObject->activeSelf(); }

 protected:
  void OnDisable() override;

 private:
  Routine FingerSequence();
  void HideFinger();
  void SwitchFingerOff();
  CanvasGroup* FingerGroup() const;

  RoutineHandle finger_;
  Tween fingerFade_;
  Subscription pressed_;
};

}  // namespace by
