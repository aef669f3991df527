#pragma once
// The full offer of a boost, opened the first time the player comes to an offer in the world: its
// name, what it does, how long it lasts, and a button that grants it for a rewarded advertisement
// watched to its end.
#include <memory>
#include <string>

#include "aspects/base_aspect.h"
#include "core/reward_type.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"
#include "sound/sound_event_config.h"
#include "ui/ads_proceed_button.h"
#include "ui/animated_panel.h"

namespace by {

class CharacterAspectsController;

class AdsItemPanel : public AnimatedPanel {
 public:
  Ref<Text> objectName;
  Ref<Text> objectDescription;
  Ref<Text> objectMultiplyDescription;
  Ref<AdsProceedButton> adsButton;
  Ref<Animator> adsNotReadyAnimator;  // "Show" when the advertisement is not ready
  Ref<GameObject> timerObject;
  Ref<Text> timerText;
  SoundEventPtr appearConfig;
  float hideSeconds = 0.3f;  // the "Hide" state's length, after which the panel goes off

  template <class D> static void Describe(D& d) {
    AnimatedPanel::Describe(d);
    d("objectName", &AdsItemPanel::objectName);
    d("objectDescription", &AdsItemPanel::objectDescription);
    d("objectMultiplyDescription", &AdsItemPanel::objectMultiplyDescription);
    d("adsButton", &AdsItemPanel::adsButton);
    d("adsNotReadyAnimator", &AdsItemPanel::adsNotReadyAnimator);
    d("timerObject", &AdsItemPanel::timerObject);
    d("timerText", &AdsItemPanel::timerText);
    d("appearConfig", &AdsItemPanel::appearConfig);
    d("hideSeconds", &AdsItemPanel::hideSeconds, Range{0, 10});
  }
  template <class M> static void Methods(M& m) {
    m("OnPressShowAds", &AdsItemPanel::OnPressShowAds);
    m("OnPressNoThanks", &AdsItemPanel::OnPressNoThanks);
  }

  Event<> OnTaken;
  Event<> OnStartHide;
  Event<> OnStartShows;

  // A boost's length as the panel writes it: whole minutes when it is a round number of them, else seconds.
  static std::string DurationText(float seconds);

  void SetAdsInfo(std::shared_ptr<AspectConfig> config, CharacterAspectsController* controller, RewardType type);
  void Show() override;
  void OnPressShowAds();
  void OnPressNoThanks();
  void Deactivate() override;
  bool IsActive() const { return isActive; }
  RewardType rewardType() const { return rewardType_; }

 private:
  void OnRewardShowed(bool watched);
  Routine DeactivateAfterHide();
  void StopSequences();

  std::shared_ptr<AspectConfig> aspectConfig;
  Ref<CharacterAspectsController> aspectsController;
  RewardType rewardType_ = RewardType::EnchantedTool;
  bool isActive = false;
  bool closing_ = false;  // from the start of its hiding
  RoutineHandle hiding_;
};

}  // namespace by
