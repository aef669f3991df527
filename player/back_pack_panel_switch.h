#pragma once
// What camera zones ask of the interface's backpack counter: to stay hidden while another camera films,
// and to come back afterwards. The counter panel implements it.
namespace by {

class IBackPackPanelSwitch {
 public:
  virtual ~IBackPackPanelSwitch() = default;
  virtual void ShowForcefully() = 0;
  virtual void HideForcefully() = 0;
};

}  // namespace by
