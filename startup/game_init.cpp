// The composition point of the game: the one place that knows every subsystem's services. It creates
// them in the registry's order and lets them read the remote record in theirs.
#include "ads/ads_bonus_behaviour_controller.h"
#include "ads/ads_fade_controller.h"
#include "ads/advertesiment_module.h"
#include "ads/interstitials_controller.h"
#include "ads/rewarded_controller.h"
#include "core/ab_controller.h"
#include "core/bridge_game_rewards_controller.h"
#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/game_config.h"
#include "core/gems_math_controller.h"
#include "core/levels_controller.h"
#include "core/loading_controller.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "core/saves_controller.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/trace.h"
#include "core/remote_camera_controller.h"
#include "production/increased_patterns_controller.h"
#include "production/parsed_remote_data.h"
#include "quests/destination_arrow_remote_data_controller.h"
#include "quests/nuvoro_tutor_anal_helper.h"
#include "sound/audio_controller.h"
#include "things/resources_take_controller.h"
#include "ui/fade_ui.h"
#include "worldmap/map_biom_income_data.h"

namespace by {
namespace {

// Mining, buildings and the loading screen reach the interstitial service through their own interfaces.
void RegisterInterstitialPoints(const std::shared_ptr<InterstitialsController>& interstitials) {
  // The three interfaces receive the same object, so their callers share whatever state it keeps.
  IMiningInterstitials::SetService(interstitials);
  IBuildingInterstitials::SetService(interstitials);
  ILevelInterstitials::SetService(interstitials);
}

}  // namespace

// Builds the services once. Order matters where one is built from another: the configuration comes
// first because the levels, patterns and parsed-data services take parts of it, and the loading
// controller comes before the levels controller, which receives its pointer.
void Game::Init() {
  // A second call leaves before Open, so services already in use are not replaced under those who
  // hold them.
  if (initialized()) return;
  Services& s = Open();
  s.gameConfig = Resources::Load<by::GameConfig>("GameConfig");
  // A failed load does not end the start: a default-constructed configuration takes its place, so
  // the code below can use gameConfig without testing it.
  if (!s.gameConfig) {
    Log::Error("GameConfig is missing: the game runs on built-in defaults");
    s.gameConfig = std::make_shared<by::GameConfig>();
  }
  s.playerData = std::make_shared<by::PlayerData>();
  s.loadingController = by::LoadingController::Generate();
  // The levels controller gets a bare pointer, which does not by itself keep the loading
  // controller alive.
  s.levelsController = std::make_shared<by::LevelsController>(s.gameConfig->LevelsConfig, s.loadingController.get());
  s.interstitialsController = std::make_shared<by::InterstitialsController>();
  s.rewardedController = std::make_shared<by::RewardedController>();
  s.mapBiomIncomeData = std::make_shared<by::MapBiomIncomeData>();
  s.fadeUI = by::FadeUI::Generate();
  s.characterUpgradesController = std::make_shared<by::CharacterUpgradesController>();
  s.playerMoneyController = std::make_shared<by::PlayerMoneyController>();
  s.bridgeGameRewardsController = std::make_shared<by::BridgeGameRewardsController>();
  s.adsFadeController = std::make_shared<by::AdsFadeController>();
  s.resourcesTakeController = std::make_shared<by::ResourcesTakeController>();
  s.increasedPatternsController = std::make_shared<by::IncreasedPatternsController>(s.gameConfig->ThingsOptions);
  s.adsBonusBehaviourController = std::make_shared<by::AdsBonusBehaviourController>();
  s.remoteCameraController = std::make_shared<by::RemoteCameraController>();
  s.savesController = std::make_shared<by::SavesController>();
  s.gemsMathController = std::make_shared<by::GemsMathController>();
  s.abController = std::make_shared<by::ABController>();
  s.destinationArrowRemoteDataController = std::make_shared<by::DestinationArrowRemoteDataController>();
  s.parsedRemoteData = std::make_shared<by::ParsedRemoteData>(s.gameConfig->ThingsOptions);
  // Has to follow the creation of the interstitials controller above; earlier there would be no
  // controller to hand to the interfaces.
  RegisterInterstitialPoints(s.interstitialsController);
  AdvertesimentModule::Register();
  AudioController::Initialize();
  // InitStatic takes a reference, so the pointer is tested before it is dereferenced; without a
  // loading controller the helper is not set up.
  if (s.loadingController) NuvoroTutorAnalHelper::InitStatic(*s.loadingController);
  // Comes last, so the event in a trace means that every step above has returned.
  Trace::Event("game_init");
}

// Tells the services one after another that remote data can be read. Only those listed are told:
// saves and player money, for example, get no call. A new service that reads remote data needs its
// own line here as well as in Init.
void Game::OnNuvoroInitialized() {
  // Init must have run before this: the service pointers below are used without a test.
  Services& s = Opened();
  // Called first although created last; a service moved ahead of it would run before the parsed
  // data has had its turn.
  s.parsedRemoteData->OnNuvoroInitialized();
  s.levelsController->OnNuvoroInitialized();
  s.interstitialsController->OnNuvoroInitialized();
  s.rewardedController->OnNuvoroInitialized();
  s.adsFadeController->OnNuvoroInitialized();
  s.characterUpgradesController->OnNuvoroInitialized();
  s.resourcesTakeController->OnNuvoroInitialized();
  s.increasedPatternsController->OnNuvoroInitialized();
  s.adsBonusBehaviourController->OnNuvoroInitialized();
  s.remoteCameraController->OnNuvoroInitialized();
  s.gemsMathController->OnNuvoroInitialized();
  s.abController->OnNuvoroInitialized();
  s.destinationArrowRemoteDataController->OnNuvoroInitialized();
  Trace::Event("remote_applied");
}

}  // namespace by
