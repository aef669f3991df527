/*
 * Runs the timing of the reward screen and its advertisement offer. Show starts a wait, after
 * which the continue button fades in; a successful advertisement pays the extra money and brings
 * the button early if it is still off. The base reward itself is left to SetReward in the derived
 * panels.
 */
#include "ui/base_rewarded_finish_panel.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/player_money_controller.h"
#include "platform/core/format.h"
#include "ui/game_ui_controller.h"
#include "ui/rewarded_offer.h"

namespace by {

void BaseRewardedFinishPanel::Show() {
  Activate();
  Play("Show");
  // Ends the wait and fade of an earlier showing, so that only the new wait can bring the button.
  StopSequences();
  proceedWait_ = StartCoroutine(WaitToShowProceed());
  // Switched off as well as transparent, because OnRewardShowed reads the active state to tell
  // whether the button has appeared yet.
  if (proceedGroup) {
    proceedGroup->alpha = 0;
    proceedGroup->gameObject().SetActive(false);
  }
}

void BaseRewardedFinishPanel::Activate() {
  AnimatedPanel::Activate();
  if (adsButton) adsButton->Activate(RewardType::MultiplyReward);
}

Routine BaseRewardedFinishPanel::WaitToShowProceed() {
  co_await WaitRealSeconds(delayToShowProceed);
  ShowProceed();
}

void BaseRewardedFinishPanel::ShowProceed() {
  // When the reward brings the button early, this cancels the pending wait, which would otherwise
  // start the fade a second time.
  StopSequences();
  if (!proceedGroup) return;
  proceedGroup->gameObject().SetActive(true);
  Ref<CanvasGroup> group = proceedGroup;
  proceedFade_ =
      Tween::Fade(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, 0.5f)
          .SetUpdate(true);
}

void BaseRewardedFinishPanel::StopSequences() {
  proceedFade_.Kill();
  if (proceedWait_) StopCoroutine(proceedWait_);
}

void BaseRewardedFinishPanel::UpdateVictoryMoneyCount(int count) {
  if (moneyCountText) moneyCountText->SetText(Fmt("+{0}", count));
}

// A second tap while the next level loads would start its load again.
void BaseRewardedFinishPanel::LoadNextLevel() {
  if (nextLevelAsked_) return;
  nextLevelAsked_ = true;
  Game::LevelsController().LoadNext();
}

void BaseRewardedFinishPanel::MultiplyReward() {
  if (adsGetted_) return;
  if (RewardedOffer::RewardReady(RewardType::MultiplyReward)) {
    // The result arrives through a callback, and the panel may be gone by then, so the reference
    // is tested before use.
    Ref<BaseRewardedFinishPanel> self(this);
    RewardedOffer::ShowRewarded(RewardType::MultiplyReward, [self](bool result) {
      if (self) self->OnRewardShowed(result);
    });
    return;
  }
  if (!adsNotReadyAnimator) return;
  adsNotReadyAnimator->gameObject().SetActive(true);
  adsNotReadyAnimator->Play("Show", 0);
}

void BaseRewardedFinishPanel::OnRewardShowed(bool result) {
  if (!result) return;
  adsGetted_ = true;
  if (adsButton) adsButton->Hide();
  int multiplier = RewardedOffer::RewardMultiplier();
  // Only the part above the base reward is paid here: with 150 and a multiplier of 3, 300 is added
  // while the text shows +450.
  int extra = moneyCountOnVictory * (multiplier - 1);
  Game::PlayerMoneyController().AddMoney(extra, "finish_ads", true);
  UpdateVictoryMoneyCount(moneyCountOnVictory * multiplier);
  if (proceedGroup && !proceedGroup->gameObject().activeSelf()) ShowProceed();
  SpawnCoins(extra);
  PlayMoneySound();
}

void BaseRewardedFinishPanel::PlayMoneySound() {
  if (auto* ui = GameUIController::Instance()) ui->PlayMoney();
}

void BaseRewardedFinishPanel::SpawnCoins(int money) {
  if (moneyInfoBlock && moneySpawnPoint)
    moneyInfoBlock->SpawnMoneyAt(moneySpawnPoint->transform().position(), money, kMoneyPerCoin);
}

}  // namespace by
