#pragma once
// The program as main starts it, inside a test: the SDK and the services afresh and the "Init" scene on
// its way. A restart forgets the services, the world and the stored preferences in memory, and keeps the
// data folder, as closing and opening the game does.
#include <optional>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "core/nuvoro_app.h"
#include "harness/test_world.h"
#include "platform/input/input.h"
#include "platform/sdk/sdk.h"

namespace by::test {

// `remote`: the remote configuration the SDK hands over, when not the built-in empty one.
inline void StartGameProgram(const std::optional<nlohmann::json>& remote = std::nullopt) {
  Sdk::Reset();
  Game::ResetForTests();
  NuvoroApp::init();
  if (remote) Sdk::SetRemoteConfig(*remote);
  Game::Init();
  World::Get().LoadSceneAsync("Init");
}

inline void RestartGameProgram(TestWorld& w, const std::optional<nlohmann::json>& remote = std::nullopt) {
  Input::Get().SetJoystickOverride(std::nullopt);
  Game::ResetForTests();
  w.data().Restart();
  World::Reset();
  StartGameProgram(remote);
}

}  // namespace by::test
