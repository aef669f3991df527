/*
 * Decides whether the rating prompt is due, and if so runs it as a coroutine that reports back
 * through the callback. The request is recorded in the preferences before the prompt starts.
 */
#include "core/rate_us_controller.h"

#include <memory>
#include <optional>

#include "core/game.h"
#include "core/player_data.h"
#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by {

BY_COMPONENT_ADDED_BY_CODE(RateUsController);

void RateUsController::ShowIfNeed(std::function<void(bool)> callBack) {
  // kAsked is 3, which is above 2, so one recorded request turns down the later ones.
  if (Game::PlayerData().CurrentLevelIndex() <= 0 || PlayerPrefs::GetInt(kStateKey, 0) > 2) {
    SafeInvoke(callBack, false);
    return;
  }
  auto* controller = FindObjectOfType<RateUsController>();
  if (!controller) {
    GameObject* go = World::Get().CreateObject("[RateUsController]");
    // The coroutine runs on this object, which has to survive a scene change while the answer is
    // pending.
    World::Get().DontDestroyOnLoad(go);
    controller = go->AddComponent<RateUsController>();
  }
  // Saved ahead of the request, so a prompt that gets no answer still counts as asked.
  PlayerPrefs::SetInt(kStateKey, kAsked);
  PlayerPrefs::Save();
  controller->StartCoroutine(controller->Prompt(std::move(callBack)));
}

Routine RateUsController::Prompt(std::function<void(bool)> callBack) {
  // The SDK callback and the routine share this cell, so it stays valid for whichever of them
  // lives longer.
  auto answer = std::make_shared<std::optional<bool>>();
  Sdk::RequestReview([answer](bool shown) { *answer = shown; });
  // Named, so that no closure object lives across the suspension in the routine's frame.
  std::function<bool()> answered = [answer] { return answer->has_value(); };
  if (!answer->has_value()) co_await WaitUntil(answered);
  bool shown = **answer;
  if (shown) co_await WaitRealSeconds(1);
  SafeInvoke(callBack, shown);
}

}  // namespace by
