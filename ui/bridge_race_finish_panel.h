#pragma once
// The reward screen after a bridge race: pays the reward ladder's current step and moves the ladder on.
#include "ui/base_rewarded_finish_panel.h"

namespace by {

class BridgeRaceFinishPanel : public BaseRewardedFinishPanel {
 public:
  template <class D> static void Describe(D& d) { BaseRewardedFinishPanel::Describe(d); }

  void SetReward() override;

 private:
  Routine SpawnCoinsLater(int money);
};

}  // namespace by
