/*
 * Plays panel transitions as animator states; Hide leaves the object active, so switching it off
 * is the caller's task.
 */
#include "ui/animated_panel.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(AnimatedPanel);

void AnimatedPanel::Show() {
  if (!gameObject().activeSelf()) Activate();
  Play("Show");
}

void AnimatedPanel::Hide() { Play("Hide"); }

void AnimatedPanel::Play(const std::string& state) {
  if (selfAnimator) selfAnimator->Play(state, 0);
}

}  // namespace by
