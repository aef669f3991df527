/*
 * Runs a level change as a chain of callbacks and coroutines. LoadScene raises the screen and
 * stores a callback, which FinishShow runs when the animation calls it; that leads to LoadStep,
 * which picks the delay and starts LoadRoutine to load the scene, raise the level events and hide
 * the screen. FinishHide then switches the content off. RestartScene takes a similar path but
 * raises no level events and asks for no interstitial.
 */
#include "core/loading_controller.h"

#include "core/level_interstitials.h"
#include "core/nuvoro_app.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_COMPONENT(LoadingController);

namespace {

// The level-change interstitial: the interstitial service decides whether one is shown.
void RequestLevelCompletedInterstitial() {
  auto service = ILevelInterstitials::Service();
  Trace::Event("interstitial_asked", {{"placement", NuvoroApp::kInterstitialLevelCompleted}, {"service", service != nullptr}});
  if (service) service->ShowLevelCompletedInterstitial();
}

}  // namespace

LoadingController* LoadingController::Generate() {
  auto resource = Resources::LoadTemplate(kResource);
  if (!resource) return nullptr;
  GameObject* go = Instantiate(resource);
  // None when the copy removed itself for another loading screen.
  auto* controller = go->GetComponentInChildren<LoadingController>(true);
  if (controller) controller->SetRaycastsState(false);
  return controller;
}

void LoadingController::Awake() {
  if (FindObjectsOfType<LoadingController>(true).size() > 1) {
    Log::Error("Remove UILoadingController from scene! They create automaticaly.");
    // Awake runs on the newcomer, so the extra copy goes and the screen already in use stays.
    Destroy(&gameObject());
    return;
  }
  World::Get().DontDestroyOnLoad(&gameObject());
}

void LoadingController::LoadScene(const LevelInfoRef& levelInfo, std::optional<LoadingAdsOptions> adsOptions) {
  if (!levelInfo) return Log::Error("LoadingController: no level to load");
  SetPercent("0%");
  // With the screen already up there is no Show animation to wait for, so the step starts at once.
  if (isShowed_) return LoadStep(levelInfo, adsOptions);
  Ref<LoadingController> self(this);
  Show([self, levelInfo, adsOptions] {
    if (self) self->LoadStep(levelInfo, adsOptions);
  });
}

void LoadingController::LoadStep(const LevelInfoRef& levelInfo, std::optional<LoadingAdsOptions> adsOptions) {
  // Only an explicit false skips the request. The load then starts after 0.3 real seconds instead
  // of 1.3.
  if (adsOptions && !adsOptions->WithAds) {
    StartCoroutine(LoadRoutine(levelInfo, 0));
    return;
  }
  RequestLevelCompletedInterstitial();
  StartCoroutine(LoadRoutine(levelInfo, kAdsWait));
}

// Takes the level by value because the coroutine goes on after the caller's reference may be gone.
Routine LoadingController::LoadRoutine(LevelInfoRef levelInfo, double delay) {
  co_await WaitRealSeconds(delay + kLoadWait);
  OnBeforeSceleLoad.SafeInvoke(levelInfo);
  co_await FollowLoad(levelInfo->SceneName);
  // A scene that is not in the assets was reported by the loader and leaves the old scene in place.
  if (World::Get().activeSceneName() == levelInfo->SceneName) OnSceleLoaded.SafeInvoke(levelInfo);
  co_await WaitRealSeconds(kLoadWait);
  Hide(nullptr);
  if (Sdk::IsInitialized()) Sdk::ShowBanner();
}

void LoadingController::RestartScene() {
  Ref<LoadingController> self(this);
  Show([self] {
    if (self) self->StartCoroutine(self->RestartRoutine());
  });
}

Routine LoadingController::RestartRoutine() {
  co_await WaitRealSeconds(kLoadWait);
  co_await FollowLoad(World::Get().activeSceneName());
  co_await WaitRealSeconds(kLoadWait);
  Hide(nullptr);
}

Routine LoadingController::FollowLoad(std::string sceneName) {
  auto op = World::Get().LoadSceneAsync(sceneName);
  while (!op->isDone) {
    // The cast cuts the fraction: a progress of 0.456 shows as 45%.
    SetPercent(Fmt("{0}%", static_cast<int>(op->progress * 100)));
    co_await NextFrame();
  }
  SetPercent("100%");
}

void LoadingController::Show(std::function<void()> onShown, std::optional<float>) {
  isShowed_ = true;
  if (content) content->SetActive(true);
  SetBlocking(true);
  OnShowed = std::move(onShown);
  Play("Show");
}

void LoadingController::FinishShow() {
  // Moved out and cleared before the call, so a callback that calls Show again can store a new one
  // without losing it.
  auto callback = std::move(OnShowed);
  OnShowed = nullptr;
  SafeInvoke(callback);
}

void LoadingController::Hide(std::function<void()> onHidden, std::optional<float>) {
  // Cleared as hiding begins, not when it ends, so a LoadScene during the Hide animation goes
  // through Show again.
  isShowed_ = false;
  SetBlocking(false);
  OnHided = std::move(onHidden);
  Play("Hide");
}

void LoadingController::FinishHide() {
  if (content) content->SetActive(false);
  SetBlocking(false);
  auto callback = std::move(OnHided);
  OnHided = nullptr;
  SafeInvoke(callback);
}

// Raises the screen without the Show animation and stores no callback; a later LoadScene sees
// isShowed_ set and goes straight to LoadStep.
void LoadingController::ShowImmediatelly() {
  SetPercent("0%");
  isShowed_ = true;
  if (content) content->SetActive(true);
  SetBlocking(true);
  Play("ShowedIdle");
}

void LoadingController::SetRaycastsState(bool state) {
  if (!canvasGroup) return;
  canvasGroup->blocksRaycasts = state;
  canvasGroup->interactable = state;
}

// Unlike SetRaycastsState, leaves interactable as it was.
void LoadingController::SetBlocking(bool blocks) {
  if (canvasGroup) canvasGroup->blocksRaycasts = blocks;
}

void LoadingController::SetPercent(const std::string& text) {
  percent_ = text;
  if (percentText) percentText->SetText(text);
}

void LoadingController::Play(const std::string& state) {
  if (selfAnimator) selfAnimator->Play(state, 0);
}

}  // namespace by
