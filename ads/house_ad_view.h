#pragma once
// The full-screen advertisement the local network shows: a card for the game itself, the seconds left,
// and a close button. An interstitial's button appears when its countdown ends; a rewarded one can be
// closed at once, but earns its reward only when closed after the countdown. Headless it closes itself
// once its length has passed. Counts real time: game time stands still while it shows.
#include <functional>

#include "platform/ui/text.h"

namespace by {

class HouseAdView : public Behaviour {
 public:
  static constexpr const char* kTemplate = "Templates/UI/HouseAd";

  Ref<Text> countdownText;
  Ref<Text> kindText;
  Ref<GameObject> closeButton;

  template <class D> static void Describe(D& d) {
    d("countdownText", &HouseAdView::countdownText);
    d("kindText", &HouseAdView::kindText);
    d("closeButton", &HouseAdView::closeButton);
  }
  template <class M> static void Methods(M& m) { m("OnPressClose", &HouseAdView::OnPressClose); }

  // The advertisement on the screen now, if any.
  static HouseAdView* Showing();

  // onClosed(watched) runs once, when the player (or, with autoClose, the end of the countdown) closes it.
  void Begin(bool rewarded, double length, bool autoClose, std::function<void(bool watched)> onClosed);
  void OnPressClose();
  bool watched() const { return left_ <= 0; }
  bool closable() const { return rewarded_ || watched(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();

  bool rewarded_ = false;
  bool autoClose_ = false;
  double left_ = 0;
  std::function<void(bool)> onClosed_;
};

}  // namespace by
