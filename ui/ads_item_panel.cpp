/*
 * Runs an offer from filling in its texts to granting the boost. SetAdsInfo comes before Show,
 * which uses the stored reward type and config; a press asks for the advertisement, and a watched
 * one adds the boost and closes the panel the same way as a refusal. Two flags guard this:
 * isActive lasts until the panel is off, closing_ starts with the hiding.
 */
#include "ui/ads_item_panel.h"

#include "ads/interstitials_controller.h"
#include "ads/nuvoro_scene_anal_helper.h"
#include "ads/rewarded_controller.h"
#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "platform/sdk/sdk.h"
#include "sound/sound_event_receiver.h"
#include "ui/game_ui_controller.h"
#include "ui/unlockable_camera_block.h"

namespace by {

BY_COMPONENT(AdsItemPanel);

// The fraction is cut first: 120.9 becomes 120 and reads as 2 minutes, while 90 stays 90 seconds.
// Zero counts as whole minutes.
std::string AdsItemPanel::DurationText(float seconds) {
  long long s = static_cast<long long>(seconds);
  if (s % 60 == 0) return Fmt("{0}", s / 60) + " " + Sdk::Localize("MIN");
  return Fmt("{0}", s) + " " + Sdk::Localize("SEC");
}

void AdsItemPanel::SetAdsInfo(std::shared_ptr<AspectConfig> config, CharacterAspectsController* controller,
                              RewardType type) {
  aspectConfig = std::move(config);
  aspectsController = controller;
  rewardType_ = type;
  // A null config is kept, so no boost can be granted, but the texts of the previous offer stay.
  if (!aspectConfig) return;
  if (aspectConfig->CameraObject)
    if (UnlockableCameraBlock* showcase = UnlockableCameraBlock::Instance())
      showcase->PutUnlockableObject(aspectConfig->CameraObject);
  if (objectName) objectName->SetText(Sdk::Localize(aspectConfig->DescriptionName));
  if (objectDescription) objectDescription->SetText(aspectConfig->DescriptionText);
  if (objectMultiplyDescription) objectMultiplyDescription->SetText(aspectConfig->GetMultiplyDescriptionText());
  NuvoroSceneAnalHelper::TrackRewardedOffer(aspectConfig->GetAdsName());
  if (timerObject) timerObject->SetActive(!aspectConfig->IsInfinite);
  if (timerText) timerText->SetText(DurationText(aspectConfig->Duration));
}

void AdsItemPanel::Show() {
  isActive = true;
  closing_ = false;
  if (adsNotReadyAnimator) adsNotReadyAnimator->gameObject().SetActive(false);
  AnimatedPanel::Show();
  // Cancels the switch-off still pending from an earlier hide, which would otherwise close the
  // reopened panel.
  StopSequences();
  if (adsButton) adsButton->Activate(rewardType_);
  if (auto* ui = GameUIController::Instance(); ui && ui->SoundReceiver() && appearConfig)
    ui->SoundReceiver()->Play(appearConfig);
  OnStartShows.Invoke();
  // The screenshots find the panel's first frame by it.
  Trace::Event("offer_panel_shown", {{"offer", aspectConfig ? aspectConfig->GetAdsName() : std::string()}});
}

void AdsItemPanel::OnPressShowAds() {
  if (!isActive || closing_) return;
  if (!adsButton || !adsButton->IsAdsReady()) {
    if (adsNotReadyAnimator) {
      adsNotReadyAnimator->gameObject().SetActive(true);
      adsNotReadyAnimator->Play("Show", 0);
    }
    return;
  }
  // The button's ready state does not go back once set, so the advertisement itself is asked
  // again.
  if (!Game::RewardedController().RewardReady(rewardType_)) return;
  // The panel may be destroyed while the advertisement runs; the answer is then dropped.
  Ref<AdsItemPanel> self(this);
  Game::RewardedController().ShowRewarded(rewardType_, [self](bool watched) {
    if (self) self->OnRewardShowed(watched);
  });
}

void AdsItemPanel::OnRewardShowed(bool watched) {
  // An answer for a panel already closing or closed (the scene changed, a second press) grants nothing.
  if (!watched || !isActive || closing_ || !aspectConfig) return;
  if (aspectsController) aspectsController->AddAspect(aspectConfig->AspectType(), true);
  OnTaken.Invoke();
  // Closes through the refusal path, so listeners get OnTaken first and OnStartHide after it.
  OnPressNoThanks();
  Game::InterstitialsController().UpdateNextInterstitialTime();
}

void AdsItemPanel::OnPressNoThanks() {
  // Set at once, because isActive stays true through the hide animation and a second press or a
  // late answer must be ignored.
  closing_ = true;
  StopSequences();
  Hide();
  OnStartHide.Invoke();
  hiding_ = StartCoroutine(DeactivateAfterHide());
}

Routine AdsItemPanel::DeactivateAfterHide() {
  // Leaves the "Hide" state time to play before the object goes off.
  co_await WaitRealSeconds(hideSeconds);
  Deactivate();
}

void AdsItemPanel::StopSequences() {
  if (hiding_) StopCoroutine(hiding_);
}

void AdsItemPanel::Deactivate() {
  AnimatedPanel::Deactivate();
  isActive = false;
}

}  // namespace by
