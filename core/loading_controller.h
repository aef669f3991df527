#pragma once
// The loading screen: a full-screen overlay above every scene, behind which every level is loaded. A level
// change goes: show ("Show" animation) -> optional interstitial request -> wait -> before-load event -> load
// -> loaded event -> wait -> hide ("Hide" animation) -> banner. Its waits are in real time, so loading goes
// on while game time is stopped. Created once from the resource "LoadingUI"; survives scene changes.
#include <functional>
#include <optional>
#include <string>

#include "core/level_info.h"
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace by {

// Whether a level change may show the level-completed interstitial; an absent value allows it.
struct LoadingAdsOptions {
  bool WithAds = true;
};

class LoadingController : public Behaviour {
 public:
  static constexpr const char* kResource = "LoadingUI";
  static constexpr double kLoadWait = 0.3;  // real seconds before the load and after it
  static constexpr double kAdsWait = 1;     // extra real seconds when the interstitial was asked for

  Ref<CanvasGroup> canvasGroup;  // blocks input while the screen is up
  Ref<Animator> selfAnimator;    // states "Show", "Hide" (calling FinishShow / FinishHide) and "ShowedIdle"
  Ref<GameObject> content;       // the visible part
  Ref<Text> percentText;         // progress in per cent

  template <class D> static void Describe(D& d) {
    d("canvasGroup", &LoadingController::canvasGroup);
    d("percentText", &LoadingController::percentText);
    d("selfAnimator", &LoadingController::selfAnimator);
    d("content", &LoadingController::content);
  }
  template <class M> static void Methods(M& m) {
    m("FinishShow", &LoadingController::FinishShow);
    m("FinishHide", &LoadingController::FinishHide);
  }

  // Instantiates the resource with its input blocking off.
  static LoadingController* Generate();

  Event<LevelInfoRef> OnBeforeSceleLoad;
  Event<LevelInfoRef> OnSceleLoaded;

  void LoadScene(const LevelInfoRef& levelInfo, std::optional<LoadingAdsOptions> adsOptions);
  void RestartScene();

  // The new-time arguments are accepted and have no effect.
  void Show(std::function<void()> onShown, std::optional<float> newShowTime = std::nullopt);
  void FinishShow();
  void Hide(std::function<void()> onHidden, std::optional<float> newHideTime = std::nullopt);
  void FinishHide();
  void ShowImmediatelly();
  void SetRaycastsState(bool state);

  bool isShowed() const { return isShowed_; }
  const std::string& percent() const { return percent_; }

 protected:
  void Awake() override;

 private:
  void LoadStep(const LevelInfoRef& levelInfo, std::optional<LoadingAdsOptions> adsOptions);
  Routine LoadRoutine(LevelInfoRef levelInfo, double delay);
  Routine RestartRoutine();
  Routine FollowLoad(std::string sceneName);
  void SetPercent(const std::string& text);
  void SetBlocking(bool blocks);
  void Play(const std::string& state);

  std::function<void()> OnShowed;
  std::function<void()> OnHided;
  bool isShowed_ = false;
  std::string percent_;
};

}  // namespace by
