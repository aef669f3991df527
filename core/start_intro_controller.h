#pragma once
// The level's optional intro. It plays until it has once run past 90 % of its length; an intro cut short
// before that plays again next time.
#include <functional>

#include "platform/anim/timeline.h"
#include "platform/core/behaviour.h"

namespace by {

class StartIntroController : public Behaviour {
 public:
  static constexpr double kSeenShare = 0.9;

  Ref<PlayableDirector> introTimeline;  // may be empty

  template <class D> static void Describe(D& d) { d("introTimeline", &StartIntroController::introTimeline); }

  virtual void StartIntro(std::function<void()> finishCallback);
  virtual void FinishIntro() {}

 private:
  Routine PlayIntro(std::function<void()> finishCallback);
};

}  // namespace by
