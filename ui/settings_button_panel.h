#pragma once
// The button in the level's corner that opens and closes the settings panel.
#include "ui/base_panel.h"
#include "ui/settings_panel.h"

namespace by {

class SettingsButtonPanel : public BasePanel {
 public:
  Ref<SettingsPanel> settings;

  template <class D> static void Describe(D& d) { d("settings", &SettingsButtonPanel::settings); }
  template <class M> static void Methods(M& m) { m("Click", &SettingsButtonPanel::Click); }

  // The button stays where it is whatever asks it to show or hide.
  void Show() override {}
  void Hide() override {}
  void Click();
};

}  // namespace by
