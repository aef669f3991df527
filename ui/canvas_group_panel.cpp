/*
 * Fades a panel through a single tween, which Show, Hide and Deactivate each kill first so that
 * opposite fades don't compete. Hide switches the object off only when its fade completes.
 */
#include "ui/canvas_group_panel.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(CanvasGroupPanel);

void CanvasGroupPanel::Show() {
  fade_.Kill();
  Activate();
  float alpha = selfCanvas ? selfCanvas->alpha : 1;
  FadeTo(1, (1 - alpha) * appearingTime, nullptr);
}

void CanvasGroupPanel::Hide() {
  fade_.Kill();
  float alpha = selfCanvas ? selfCanvas->alpha : 0;
  Ref<CanvasGroupPanel> self(this);
  FadeTo(0, alpha * appearingTime, [self] {
    if (self) self->Deactivate();
  });
}

void CanvasGroupPanel::Deactivate() {
  fade_.Kill();
  gameObject().SetActive(false);
  if (selfCanvas) selfCanvas->alpha = 0;
}

void CanvasGroupPanel::FadeTo(float alpha, float seconds, std::function<void()> onComplete) {
  // Without a canvas group there is nothing to fade, so the completion runs at once and Hide
  // deactivates the panel immediately.
  if (!selfCanvas) {
    if (onComplete) onComplete();
    return;
  }
  Ref<CanvasGroup> group = selfCanvas;
  fade_ = Tween::Fade(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, seconds)
              .SetUpdate(true);
  if (onComplete) fade_.OnComplete(std::move(onComplete));
}

}  // namespace by
