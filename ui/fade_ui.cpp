/*
 * Fades one canvas group through a single tween, fade_, and runs the waits around the fades as
 * coroutines on the same object. FadeIn and FadeTo stop the tween in progress before they start
 * another, so two fades never write the alpha at once. Show waits after its fade and Hide waits
 * before it. Callbacks that run later hold a Ref to the overlay and test it first, since it can be
 * destroyed in the meantime.
 */
#include "ui/fade_ui.h"

#include <algorithm>

#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(FadeUI);

FadeUI* FadeUI::Generate() {
  auto resource = Resources::LoadTemplate(kResource);
  if (!resource) return nullptr;
  GameObject* go = Instantiate(resource);
  World::Get().DontDestroyOnLoad(go);
  auto* fade = go->GetComponentInChildren<FadeUI>(true);
  if (fade) fade->gameObject().SetActive(false);
  return fade;
}

void FadeUI::Show(std::function<void()> onShowed, float waitDelay, float appearingTime) {
  if (simpleBlock) simpleBlock->SetActive(true);
  DeactivatePanels();
  Ref<FadeUI> self(this);
  FadeIn(appearingTime, [self, onShowed, waitDelay] {
    if (!self) return;
    // A wait left by an earlier call ends here, so its callback cannot follow this fade.
    self->StopAllCoroutines();
    self->StartCoroutine(self->WaitThen(waitDelay, onShowed));
  });
}

void FadeUI::ShowAds(IAdsFadeSettings& settings, std::function<void()> onShowed, float waitDelay,
                     float appearingTime) {
  const AdsFadeRemoteInfo& info = settings.Info();
  if (!info.showAdsFade) return Show(std::move(onShowed), waitDelay, appearingTime);
  int count = static_cast<int>(adsPanels.size());
  bool later = settings.ShowedOnce();
  int type = later ? info.nextAdsType : info.adsWindowType;
  int readDelay = later ? info.nextAdsReadDelay : info.adsReadDelay;
  // With three panels, type 5 takes panel 2 on the first showing; on later showings it becomes -1
  // and the plain Show is used.
  if (later && type >= count) type = -1;
  // A type above the last panel takes the last one; a negative type (or no panel at all) names none.
  Ref<AdsFadePanelBase> panel = type >= 0 && count > 0 ? adsPanels[std::min(type, count - 1)] : nullptr;
  if (!panel) return Show(std::move(onShowed), waitDelay, appearingTime);
  // Marked only once a panel is certain, so a fallback to Show does not count as a showing.
  settings.MarkAsShowed();
  if (simpleBlock) simpleBlock->SetActive(false);
  DeactivatePanels();
  // waitDelay plays no part on this path; the panel gets readDelay instead.
  FadeIn(appearingTime, nullptr);
  panel->Show(std::move(onShowed), info, readDelay);
}

void FadeUI::Hide(std::function<void()> onHided, float waitDelay, float appearingTime) {
  if (!gameObject().activeInHierarchy()) {
    SafeInvoke(onHided);
    return;
  }
  StopFade();
  StopAllCoroutines();
  Ref<FadeUI> self(this);
  StartCoroutine(WaitThen(waitDelay, [self, onHided, appearingTime] {
    if (!self) return;
    self->FadeTo(0, appearingTime, [self, onHided] {
      // onHided may destroy the overlay, hence the second test of self after it.
      SafeInvoke(onHided);
      if (self) self->gameObject().SetActive(false);
    });
  }));
}

void FadeUI::Deactivate() {
  StopFade();
  gameObject().SetActive(false);
}

void FadeUI::FadeIn(float appearingTime, std::function<void()> onComplete) {
  StopFade();
  // The alpha is cleared before the object turns on, so an old dark value is never drawn at the
  // start.
  SetAlpha(0);
  gameObject().SetActive(true);
  FadeTo(1, appearingTime, std::move(onComplete));
}

void FadeUI::FadeTo(float alpha, float seconds, std::function<void()> onComplete) {
  StopFade();
  // With no canvas group there is nothing to fade, so completion is reported at once and callers
  // still go on.
  if (!canvasGroup) return SafeInvoke(onComplete);
  Ref<CanvasGroup> group = canvasGroup;
  fade_ = Tween::Fade(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, seconds)
              .SetUpdate(true);
  if (onComplete) fade_.OnComplete(std::move(onComplete));
}

void FadeUI::DeactivatePanels() {
  for (auto& panel : adsPanels)
    if (panel) panel->Deactivate();
}

void FadeUI::StopFade() { fade_.Kill(); }

void FadeUI::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

// Both parameters are taken by value: the coroutine resumes after the caller's arguments are gone.
Routine FadeUI::WaitThen(float seconds, std::function<void()> then) {
  co_await WaitRealSeconds(seconds);
  SafeInvoke(then);
}

}  // namespace by
