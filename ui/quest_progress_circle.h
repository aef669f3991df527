#pragma once
// A marker on the level progress bar, at the end of one group of quests: plain until every quest of the
// group and of those before it is done, then ticked.
#include "platform/anim/tween.h"
#include "platform/core/behaviour.h"

namespace by {

class QuestProgressCircle : public Behaviour {
 public:
  Ref<GameObject> notCompletedLook;
  Ref<GameObject> completedLook;

  template <class D> static void Describe(D& d) {
    d("notCompletedLook", &QuestProgressCircle::notCompletedLook);
    d("completedLook", &QuestProgressCircle::completedLook);
  }

  void SetCompleted(bool completed);
  bool IsCompleted() const { return completed_; }

 protected:
  void Awake() override { Show(false); }

 private:
  void Show(bool completed);

  bool completed_ = false;
  Tween punch_;
};

}  // namespace by
