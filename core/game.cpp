#include "core/game.h"

#include "core/game_config.h"
#include "core/levels_controller.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/trace.h"
#include "things/resources_take_controller.h"

namespace by {
namespace {

struct Services {
  std::shared_ptr<by::GameConfig> gameConfig;
  std::unique_ptr<by::LevelsController> levelsController;
  std::unique_ptr<by::ResourcesTakeController> resourcesTakeController;
};
std::unique_ptr<Services>& S() {
  static std::unique_ptr<Services> s;
  return s;
}

// A service asked for before Init is a programming error, not a player's problem: fail loudly.
template <class P>
auto& Required(P Services::*member, const char* name) {
  if (!S() || !(S().get()->*member)) throw std::logic_error(std::string("Game.") + name + " used before Game.Init");
  return *(S().get()->*member);
}

}  // namespace

void Game::Init() {
  if (S()) return;
  S() = std::make_unique<Services>();
  Services& s = *S();
  s.gameConfig = Resources::Load<by::GameConfig>("GameConfig");
  if (!s.gameConfig) {
    Log::Error("GameConfig is missing: the game runs on built-in defaults");
    s.gameConfig = std::make_shared<by::GameConfig>();
  }
  s.levelsController = std::make_unique<by::LevelsController>();
  s.resourcesTakeController = std::make_unique<by::ResourcesTakeController>();
  Trace::Event("game_init");
}

void Game::OnNuvoroInitialized() {
  ResourcesTakeController().OnNuvoroInitialized();
  Trace::Event("remote_applied");
}

bool Game::initialized() { return S() != nullptr; }

by::GameConfig& Game::GameConfig() { return Required(&Services::gameConfig, "GameConfig"); }
by::LevelsController& Game::LevelsController() { return Required(&Services::levelsController, "LevelsController"); }
by::ResourcesTakeController& Game::ResourcesTakeController() {
  return Required(&Services::resourcesTakeController, "ResourcesTakeController");
}

void Game::ResetForTests() { S().reset(); }

}  // namespace by
