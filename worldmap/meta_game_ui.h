#pragma once
// The world map's own interface: the build panel, hidden until the map has played what it had to show.
#include "ui/panel_hider.h"
#include "worldmap/build_panel.h"

namespace by {

class MetaGameUI : public Behaviour {
 public:
  Ref<BuildPanel> buildPanel;  // carries the panel's PanelHider

  template <class D> static void Describe(D& d) { d("buildPanel", &MetaGameUI::buildPanel); }

  void EnableBuildPanel();
  void ShowBuildPanelButton();
  bool BuildPanelShowed() const { return buildPanelShowed; }

 protected:
  void Awake() override;

 private:
  PanelHider* Hider() const;

  bool buildPanelShowed = false;
};

}  // namespace by
