#pragma once
// The help that opens when a card costs more than the player has: how to earn coins, and a way back to
// the upgrades.
#include "ui/canvas_group_panel.h"

namespace by {

class InsufficientFundsPanel : public CanvasGroupPanel {
 public:
  template <class M> static void Methods(M& m) { m("Hide", &InsufficientFundsPanel::Hide); }
};

}  // namespace by
