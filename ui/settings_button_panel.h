#pragma once
// The button in the level's corner that opens and closes the settings panel; it steps aside while another
// panel or the finish has the screen.
#include "platform/ui/canvas.h"
#include "ui/base_panel.h"
#include "ui/settings_panel.h"

namespace by {

class SettingsButtonPanel : public BasePanel {
 public:
  Ref<SettingsPanel> settings;
  Ref<CanvasGroup> selfGroup;  // unseen and not pressed while another panel has the screen

  template <class D> static void Describe(D& d) {
    d("settings", &SettingsButtonPanel::settings);
    d("selfGroup", &SettingsButtonPanel::selfGroup);
  }
  template <class M> static void Methods(M& m) { m("Click", &SettingsButtonPanel::Click); }

  // The button stays where it is whatever asks it to show or hide.
  void Show() override {}
  void Hide() override {}
  void Click();

 protected:
  void Update() override;
};

}  // namespace by
