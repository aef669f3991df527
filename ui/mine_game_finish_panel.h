#pragma once
// The reward screen after a building level: shows the level's number, pays the level's reward and moves
// the player's position on (before the continue button loads the next level).
#include "ui/base_rewarded_finish_panel.h"

namespace by {

class MineGameFinishPanel : public BaseRewardedFinishPanel {
 public:
  Ref<Text> levelText;

  template <class D> static void Describe(D& d) {
    BaseRewardedFinishPanel::Describe(d);
    d("levelText", &MineGameFinishPanel::levelText);
  }

  void Activate() override;
  void SetReward() override;

 private:
  Routine SpawnCoinsLater(int money);
};

}  // namespace by
