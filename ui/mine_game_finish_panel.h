#pragma once
// The reward screen after a building level: shows the level's number, pays the level's reward and moves
// the player's position on (before the continue button loads the next level).
#include <vector>

#include "ui/base_rewarded_finish_panel.h"
#include "ui/panel_hider.h"

namespace by {

class MineGameFinishPanel : public BaseRewardedFinishPanel {
 public:
  Ref<Text> levelText;
  std::vector<Ref<PanelHider>> hideOnShow;  // interface parts that make way for the panel

  template <class D> static void Describe(D& d) {
    BaseRewardedFinishPanel::Describe(d);
    d("levelText", &MineGameFinishPanel::levelText);
    d("hideOnShow", &MineGameFinishPanel::hideOnShow);
  }

  void Activate() override;
  void SetReward() override;

 private:
  Routine SpawnCoinsLater(int money);
};

}  // namespace by
