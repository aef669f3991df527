#pragma once
// The button that opens the upgrades panel, shown while the player stands at an upgrade spot; it fades in
// and out like a panel.
#include "ui/canvas_group_panel.h"

namespace by {

class UpgradesUIElement : public CanvasGroupPanel {
 public:
  template <class M> static void Methods(M& m) { m("OnPressShowUpgrades", &UpgradesUIElement::OnPressShowUpgrades); }

  void Show() override;
  void Hide() override;
  // Opens the upgrades panel and makes way for it.
  void OnPressShowUpgrades();

  // Showing or shown, as against hiding or off.
  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace by
