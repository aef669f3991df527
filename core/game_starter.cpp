/*
 * Runs start-up as one coroutine. LoadNext comes last, so the level is chosen after the services
 * have handled the remote record.
 */
#include "core/game_starter.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_COMPONENT(GameStarter);

void GameStarter::Start() { StartCoroutine(Starting()); }

Routine GameStarter::Starting() {
  while (!Sdk::IsInitialized()) co_await NextFrame();
  Game::OnNuvoroInitialized();
  co_await WaitRealSeconds(0.1);
  Game::LevelsController().LoadNext();
}

}  // namespace by
