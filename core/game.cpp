#include "core/game.h"

#include "core/ab_controller.h"
#include "core/fade_ui.h"
#include "core/game_config.h"
#include "core/gems_math_controller.h"
#include "core/in_game_controller_base.h"
#include "core/levels_controller.h"
#include "core/loading_controller.h"
#include "core/parsed_remote_data.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "core/saves_controller.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/trace.h"
#include "player/remote_camera_controller.h"
#include "production/character_upgrades_controller.h"
#include "production/increased_patterns_controller.h"
#include "things/resources_take_controller.h"

namespace by {
namespace {

// In the order Init creates them.
struct Services {
  std::shared_ptr<by::GameConfig> gameConfig;
  std::unique_ptr<by::PlayerData> playerData;
  Ref<by::LoadingController> loadingController;
  std::unique_ptr<by::LevelsController> levelsController;
  // InterstitialsController, RewardedController, MapBiomIncomeData
  Ref<by::FadeUI> fadeUI;
  std::unique_ptr<by::CharacterUpgradesController> characterUpgradesController;
  std::unique_ptr<by::PlayerMoneyController> playerMoneyController;
  // BridgeGameRewardsController, AdsFadeController
  std::unique_ptr<by::ResourcesTakeController> resourcesTakeController;
  std::unique_ptr<by::IncreasedPatternsController> increasedPatternsController;
  // AdsBonusBehaviourController
  std::unique_ptr<by::RemoteCameraController> remoteCameraController;
  std::unique_ptr<by::SavesController> savesController;
  std::unique_ptr<by::GemsMathController> gemsMathController;
  std::unique_ptr<by::ABController> abController;
  // DestinationArrowRemoteDataController
  std::unique_ptr<by::ParsedRemoteData> parsedRemoteData;
};
std::unique_ptr<Services>& S() {
  static std::unique_ptr<Services> s;
  return s;
}

// A service asked for before Init (or after its scene object was destroyed) is a programming error, not a
// player's problem: fail loudly.
[[noreturn]] void Missing(const char* name) {
  throw std::logic_error(std::string("Game.") + name + " used before Game.Init");
}
template <class P>
auto& Required(P Services::*member, const char* name) {
  if (!S() || !(S().get()->*member)) Missing(name);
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
  s.playerData = std::make_unique<by::PlayerData>();
  s.loadingController = by::LoadingController::Generate();
  s.levelsController = std::make_unique<by::LevelsController>(s.gameConfig->LevelsConfig, s.loadingController.get());
  s.fadeUI = by::FadeUI::Generate();
  s.characterUpgradesController = std::make_unique<by::CharacterUpgradesController>();
  s.playerMoneyController = std::make_unique<by::PlayerMoneyController>();
  s.resourcesTakeController = std::make_unique<by::ResourcesTakeController>();
  s.increasedPatternsController = std::make_unique<by::IncreasedPatternsController>(s.gameConfig->ThingsOptions);
  s.remoteCameraController = std::make_unique<by::RemoteCameraController>();
  s.savesController = std::make_unique<by::SavesController>();
  s.gemsMathController = std::make_unique<by::GemsMathController>();
  s.abController = std::make_unique<by::ABController>();
  s.parsedRemoteData = std::make_unique<by::ParsedRemoteData>(s.gameConfig->ThingsOptions);
  Trace::Event("game_init");
}

void Game::OnNuvoroInitialized() {
  Services& s = *S();
  s.parsedRemoteData->OnNuvoroInitialized();
  s.levelsController->OnNuvoroInitialized();
  s.characterUpgradesController->OnNuvoroInitialized();
  s.resourcesTakeController->OnNuvoroInitialized();
  s.increasedPatternsController->OnNuvoroInitialized();
  s.remoteCameraController->OnNuvoroInitialized();
  s.gemsMathController->OnNuvoroInitialized();
  s.abController->OnNuvoroInitialized();
  Trace::Event("remote_applied");
}

bool Game::initialized() { return S() != nullptr; }

by::GameConfig& Game::GameConfig() { return Required(&Services::gameConfig, "GameConfig"); }
by::PlayerData& Game::PlayerData() { return Required(&Services::playerData, "PlayerData"); }
by::LoadingController& Game::LoadingController() {
  return Required(&Services::loadingController, "LoadingController");
}
by::LevelsController& Game::LevelsController() { return Required(&Services::levelsController, "LevelsController"); }
by::FadeUI& Game::FadeUI() { return Required(&Services::fadeUI, "FadeUI"); }
by::CharacterUpgradesController& Game::CharacterUpgradesController() {
  return Required(&Services::characterUpgradesController, "CharacterUpgradesController");
}
by::PlayerMoneyController& Game::PlayerMoneyController() {
  return Required(&Services::playerMoneyController, "PlayerMoneyController");
}
by::ResourcesTakeController& Game::ResourcesTakeController() {
  return Required(&Services::resourcesTakeController, "ResourcesTakeController");
}
by::IncreasedPatternsController& Game::IncreasedPatternsController() {
  return Required(&Services::increasedPatternsController, "IncreasedPatternsController");
}
by::RemoteCameraController& Game::RemoteCameraController() {
  return Required(&Services::remoteCameraController, "RemoteCameraController");
}
by::SavesController& Game::SavesController() { return Required(&Services::savesController, "SavesController"); }
by::GemsMathController& Game::GemsMathController() {
  return Required(&Services::gemsMathController, "GemsMathController");
}
by::ABController& Game::AbController() { return Required(&Services::abController, "AbController"); }
by::ParsedRemoteData& Game::ParsedRemoteData() { return Required(&Services::parsedRemoteData, "ParsedRemoteData"); }

void Game::ResetForTests() {
  S().reset();
  InGameControllerBase::isLoadingTracked = false;
}

}  // namespace by
