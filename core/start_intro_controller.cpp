/*
 * Plays an optional timeline for players whose preferences do not yet hold the intro key, and
 * otherwise finishes at once. Either way both the callback and FinishIntro run, so whoever waits
 * on the callback is not held up by a missing timeline.
 */
#include "core/start_intro_controller.h"

#include "core/global_constants.h"
#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"

namespace by {

BY_COMPONENT(StartIntroController);

void StartIntroController::StartIntro(std::function<void()> finishCallback) {
  if (introTimeline && !PlayerPrefs::HasKey(GlobalConstants::PlayerPrefs::INTRO)) {
    StartCoroutine(PlayIntro(std::move(finishCallback)));
    return;
  }
  FinishIntro();
  SafeInvoke(finishCallback);
}

Routine StartIntroController::PlayIntro(std::function<void()> finishCallback) {
  Ref<PlayableDirector> timeline = introTimeline;
  timeline->Play();
  double start = Time::time();
  while (timeline && timeline->playing()) co_await NextFrame();
  // A timeline that went away with its object was not seen to its end.
  if (timeline && Time::time() - start > kSeenShare * timeline->duration) {
    PlayerPrefs::SetInt(GlobalConstants::PlayerPrefs::INTRO, 1);
    PlayerPrefs::Save();
  }
  SafeInvoke(finishCallback);
  FinishIntro();
}

}  // namespace by
