#pragma once
// The process-wide registry of game services. Init creates each service once, in a fixed order (later
// services may use earlier ones); they are handed out for the rest of the run and never re-created.
// Init and OnNuvoroInitialized are defined by the start-up (startup/game_init.cpp), which knows every
// subsystem; this layer only holds the services and hands them out.
#include <memory>

#include "platform/core/object.h"

namespace by {

struct GameConfig;
class PlayerData;
class LoadingController;
class LevelsController;
class InterstitialsController;
class RewardedController;
class MapBiomIncomeData;
class FadeUI;
class CharacterUpgradesController;
class PlayerMoneyController;
class BridgeGameRewardsController;
class AdsFadeController;
class ResourcesTakeController;
class IncreasedPatternsController;
class AdsBonusBehaviourController;
class RemoteCameraController;
class SavesController;
class GemsMathController;
class ABController;
class DestinationArrowRemoteDataController;
class ParsedRemoteData;

class Game {
 public:
  // Once per process, before the first scene loads.
  static void Init();
  // Once, when the publisher SDK reports that it is initialised: each remote-configured service reads
  // the remote record.
  static void OnNuvoroInitialized();
  static bool initialized();

  static by::GameConfig& GameConfig();
  static by::PlayerData& PlayerData();
  static by::LoadingController& LoadingController();
  static by::LevelsController& LevelsController();
  static by::InterstitialsController& InterstitialsController();
  static by::RewardedController& RewardedController();
  static by::MapBiomIncomeData& MapBiomIncomeData();
  static by::FadeUI& FadeUI();
  // None when the overlay's resource is missing or before Init: advertisements then show without it.
  static by::FadeUI* FadeUIOrNull();
  static by::CharacterUpgradesController& CharacterUpgradesController();
  static by::PlayerMoneyController& PlayerMoneyController();
  static by::BridgeGameRewardsController& BridgeGameRewardsController();
  static by::AdsFadeController& AdsFadeController();
  static by::ResourcesTakeController& ResourcesTakeController();
  static by::IncreasedPatternsController& IncreasedPatternsController();
  static by::AdsBonusBehaviourController& AdsBonusBehaviourController();
  static by::RemoteCameraController& RemoteCameraController();
  static by::SavesController& SavesController();
  static by::GemsMathController& GemsMathController();
  static by::ABController& AbController();
  static by::DestinationArrowRemoteDataController& DestinationArrowRemoteDataController();
  static by::ParsedRemoteData& ParsedRemoteData();

  // Tests only: forget every service so the next Init starts from scratch.
  static void ResetForTests();

 private:
  // In the order Init creates them; destroyed in the reverse order. Shared pointers, because they delete
  // services whose types this layer does not know.
  struct Services {
    std::shared_ptr<by::GameConfig> gameConfig;
    std::shared_ptr<by::PlayerData> playerData;
    Ref<by::LoadingController> loadingController;
    std::shared_ptr<by::LevelsController> levelsController;
    std::shared_ptr<by::InterstitialsController> interstitialsController;
    std::shared_ptr<by::RewardedController> rewardedController;
    std::shared_ptr<by::MapBiomIncomeData> mapBiomIncomeData;
    Ref<by::FadeUI> fadeUI;
    std::shared_ptr<by::CharacterUpgradesController> characterUpgradesController;
    std::shared_ptr<by::PlayerMoneyController> playerMoneyController;
    std::shared_ptr<by::BridgeGameRewardsController> bridgeGameRewardsController;
    std::shared_ptr<by::AdsFadeController> adsFadeController;
    std::shared_ptr<by::ResourcesTakeController> resourcesTakeController;
    std::shared_ptr<by::IncreasedPatternsController> increasedPatternsController;
    std::shared_ptr<by::AdsBonusBehaviourController> adsBonusBehaviourController;
    std::shared_ptr<by::RemoteCameraController> remoteCameraController;
    std::shared_ptr<by::SavesController> savesController;
    std::shared_ptr<by::GemsMathController> gemsMathController;
    std::shared_ptr<by::ABController> abController;
    std::shared_ptr<by::DestinationArrowRemoteDataController> destinationArrowRemoteDataController;
    std::shared_ptr<by::ParsedRemoteData> parsedRemoteData;
  };
  static std::unique_ptr<Services>& Stored();
  // The empty record that Init fills in order: services created later already reach the earlier ones.
  static Services& Open();
  // The record Init filled; a logic error before Init.
  static Services& Opened();
  template <class P> static auto& Required(P Services::*member, const char* name);
};

}  // namespace by
