#pragma once
// Fades an interface panel by tokens: every object that wants the panel hidden holds a token; the panel
// shows again once the last token is gone.
#include <set>

#include "platform/core/behaviour.h"

namespace by {

class CanvasGroup;

class PanelHider : public Behaviour {
 public:
  float speed = 2;  // alpha change per second
  bool startFromHiden = true;
  template <class D> static void Describe(D& d) {
    d("speed", &PanelHider::speed);
    d("startFromHiden", &PanelHider::startFromHiden);
  }

  void Hide(const void* token, bool instant = false);
  void Show(const void* token, bool instant = false);
  bool IsFullShowed() const;
  bool HasHideTokens() const { return !hideTokens.empty(); }

  void Awake() override;
  void OnEnable() override;

 private:
  void UpdateHide();
  bool MatchesWish() const;
  Routine Fade();

  CanvasGroup* canvasGroup = nullptr;
  std::set<const void*> hideTokens;
  bool instantHide = false;
  bool instantShow = false;
  RoutineHandle fading;
};

}  // namespace by
