/*
 * Switches a marker between its two looks and punches its scale when it turns completed.
 */
#include "ui/quest_progress_circle.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(QuestProgressCircle);

void QuestProgressCircle::SetCompleted(bool completed) {
  if (completed == completed_) return;
  Show(completed);
  if (!completed) return;
  // A group just done: the tick pops in.
  punch_.Kill(true);
  punch_ = Tween::PunchScale(transform(), Vec3(0.35f), 0.5f, 6, 1);
}

// Sets the look without the punch, which lets Awake start the marker plain.
void QuestProgressCircle::Show(bool completed) {
  completed_ = completed;
  if (notCompletedLook) notCompletedLook->SetActive(!completed);
  if (completedLook) completedLook->SetActive(completed);
}

}  // namespace by
