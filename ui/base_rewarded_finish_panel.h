#pragma once
// The reward screen after a level: pays the reward, offers to multiply it for a rewarded advertisement,
// and shows the continue button after a delay of real time (at once when the multiplied reward is taken).
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/ads_multiply_button.h"
#include "ui/animated_panel.h"
#include "ui/money_info_block.h"

namespace by {

class BaseRewardedFinishPanel : public AnimatedPanel {
 public:
  static constexpr int kMoneyPerCoin = 10;

  Ref<Text> moneyCountText;
  Ref<Animator> adsNotReadyAnimator;
  Ref<AdsMultiplyButton> adsButton;
  Ref<CanvasGroup> proceedGroup;  // the continue button
  float delayToShowProceed = 2;   // real seconds
  Ref<MoneyInfoBlock> moneyInfoBlock;
  Ref<GameObject> moneySpawnPoint;
  int moneyCountOnVictory = 150;

  template <class D> static void Describe(D& d) {
    AnimatedPanel::Describe(d);
    d("moneyCountText", &BaseRewardedFinishPanel::moneyCountText);
    d("adsNotReadyAnimator", &BaseRewardedFinishPanel::adsNotReadyAnimator);
    d("adsButton", &BaseRewardedFinishPanel::adsButton);
    d("proceedGroup", &BaseRewardedFinishPanel::proceedGroup);
    d("delayToShowProceed", &BaseRewardedFinishPanel::delayToShowProceed);
    d("moneyInfoBlock", &BaseRewardedFinishPanel::moneyInfoBlock);
    d("moneySpawnPoint", &BaseRewardedFinishPanel::moneySpawnPoint);
    d("moneyCountOnVictory", &BaseRewardedFinishPanel::moneyCountOnVictory);
  }
  template <class M> static void Methods(M& m) {
    m("LoadNextLevel", &BaseRewardedFinishPanel::LoadNextLevel);
    m("MultiplyReward", &BaseRewardedFinishPanel::MultiplyReward);
  }

  void Show() override;
  void Activate() override;
  // Pays the level's reward; each kind of level has its own.
  virtual void SetReward() = 0;
  void UpdateVictoryMoneyCount(int count);
  void LoadNextLevel();
  void MultiplyReward();
  virtual void OnRewardShowed(bool result);

  bool adsGetted() const { return adsGetted_; }

 protected:
  // Coins for `money` fly from the spawn point to the counter.
  void SpawnCoins(int money);
  // The interface's money sound.
  void PlayMoneySound();

 private:
  Routine WaitToShowProceed();
  void ShowProceed();
  void StopSequences();

  bool adsGetted_ = false;
  bool nextLevelAsked_ = false;
  RoutineHandle proceedWait_;
  Tween proceedFade_;
};

}  // namespace by
