#pragma once
// The "drag to move" hint: once shown it stays at least delayToAutoHide seconds, then goes as soon as
// the player steers. Its hand sweeps left and right to show the gesture.
#include "platform/ui/rect_transform.h"
#include "ui/canvas_group_panel.h"

namespace by {

class PlayerMovement;

class DragTutorialBlock : public CanvasGroupPanel {
 public:
  float delayToAutoHide = 0.3f;
  Ref<PlayerMovement> movement;  // the player's when unset
  Ref<RectTransform> hand;
  float sweepWidth = 220;  // reference pixels from the hand's place to either side
  float sweepSeconds = 1.2f;

  template <class D> static void Describe(D& d) {
    CanvasGroupPanel::Describe(d);
    d("delayToAutoHide", &DragTutorialBlock::delayToAutoHide);
    d("movement", &DragTutorialBlock::movement);
    d("hand", &DragTutorialBlock::hand);
    d("sweepWidth", &DragTutorialBlock::sweepWidth);
    d("sweepSeconds", &DragTutorialBlock::sweepSeconds);
  }

  void Show() override;
  float TimeOnPress() const { return timeOnPress; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Sweep();

  float timeOnPress = 0;
  Vec2 handHome_{0};
  double sweepStart_ = 0;
};

}  // namespace by
