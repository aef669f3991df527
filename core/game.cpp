/*
 * Holds the process's one services record and turns most accessors into checked lookups. Open puts
 * an empty record in place, Opened hands it back to later start-up work, and Required throws when
 * the record or the requested slot is empty. FadeUIOrNull returns null instead. Slots are checked
 * one by one, so a service that is already stored can be used while later ones are still being
 * created.
 */
#include "core/game.h"

#include <stdexcept>
#include <string>

#include "core/in_game_controller_base.h"

namespace by {
namespace {

// A service asked for before Game.Init (or after its scene object was destroyed) is a programming error,
// not a player's problem: fail loudly.
[[noreturn]] void Missing(const char* name) {
  throw std::logic_error(std::string("Game.") + name + " used before Game.Init");
}

}  // namespace

std::unique_ptr<Game::Services>& Game::Stored() {
  // Built on first use, so it does not depend on the order in which other statics are set up. It
  // starts null, which is the state before Init.
  static std::unique_ptr<Services> s;
  return s;
}

Game::Services& Game::Open() {
  // Storing the new record destroys the previous one, if any, so references handed out earlier may
  // no longer be valid.
  Stored() = std::make_unique<Services>();
  return *Stored();
}

Game::Services& Game::Opened() {
  if (!Stored()) throw std::logic_error("Game.OnNuvoroInitialized called before Game.Init");
  return *Stored();
}

// Taking a pointer to member lets one body serve both shared_ptr and Ref slots, as it needs just a
// truth test and a dereference.
template <class P>
auto& Game::Required(P Services::*member, const char* name) {
  // The record is tested first because reading a member through a null pointer is undefined. An
  // empty fadeUI slot ends in the same error as a missing record: "Game.FadeUI used before
  // Game.Init".
  if (!Stored() || !(Stored().get()->*member)) Missing(name);
  return *(Stored().get()->*member);
}

// True from the moment Open stores the record, even while its slots are empty, so it does not
// promise that a particular accessor will succeed.
bool Game::initialized() { return Stored() != nullptr; }

by::GameConfig& Game::GameConfig() { return Required(&Services::gameConfig, "GameConfig"); }
by::PlayerData& Game::PlayerData() { return Required(&Services::playerData, "PlayerData"); }
by::LoadingController& Game::LoadingController() {
  return Required(&Services::loadingController, "LoadingController");
}
by::LevelsController& Game::LevelsController() { return Required(&Services::levelsController, "LevelsController"); }
by::InterstitialsController& Game::InterstitialsController() {
  return Required(&Services::interstitialsController, "InterstitialsController");
}
by::RewardedController& Game::RewardedController() {
  return Required(&Services::rewardedController, "RewardedController");
}
by::MapBiomIncomeData& Game::MapBiomIncomeData() {
  return Required(&Services::mapBiomIncomeData, "MapBiomIncomeData");
}
by::FadeUI& Game::FadeUI() { return Required(&Services::fadeUI, "FadeUI"); }
by::FadeUI* Game::FadeUIOrNull() { return Stored() ? Stored()->fadeUI.get() : nullptr; }
by::CharacterUpgradesController& Game::CharacterUpgradesController() {
  return Required(&Services::characterUpgradesController, "CharacterUpgradesController");
}
by::PlayerMoneyController& Game::PlayerMoneyController() {
  return Required(&Services::playerMoneyController, "PlayerMoneyController");
}
by::BridgeGameRewardsController& Game::BridgeGameRewardsController() {
  return Required(&Services::bridgeGameRewardsController, "BridgeGameRewardsController");
}
by::AdsFadeController& Game::AdsFadeController() {
  return Required(&Services::adsFadeController, "AdsFadeController");
}
by::ResourcesTakeController& Game::ResourcesTakeController() {
  return Required(&Services::resourcesTakeController, "ResourcesTakeController");
}
by::IncreasedPatternsController& Game::IncreasedPatternsController() {
  return Required(&Services::increasedPatternsController, "IncreasedPatternsController");
}
by::AdsBonusBehaviourController& Game::AdsBonusBehaviourController() {
  return Required(&Services::adsBonusBehaviourController, "AdsBonusBehaviourController");
}
by::RemoteCameraController& Game::RemoteCameraController() {
  return Required(&Services::remoteCameraController, "RemoteCameraController");
}
by::SavesController& Game::SavesController() { return Required(&Services::savesController, "SavesController"); }
by::GemsMathController& Game::GemsMathController() {
  return Required(&Services::gemsMathController, "GemsMathController");
}
by::ABController& Game::AbController() { return Required(&Services::abController, "AbController"); }
by::DestinationArrowRemoteDataController& Game::DestinationArrowRemoteDataController() {
  return Required(&Services::destinationArrowRemoteDataController, "DestinationArrowRemoteDataController");
}
by::ParsedRemoteData& Game::ParsedRemoteData() { return Required(&Services::parsedRemoteData, "ParsedRemoteData"); }

void Game::ResetForTests() {
  // Makes initialized() false again. The flag below lives outside the record and needs its own
  // reset, or the next controller to wake would not report application_loaded.
  Stored().reset();
  InGameControllerBase::isLoadingTracked = false;
}

}  // namespace by
