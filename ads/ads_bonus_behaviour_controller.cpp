/*
 * Takes the switches for rewarded offers from the remote configuration and holds them for readers
 * such as the factory speed-up.
 */
#include "ads/ads_bonus_behaviour_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"

namespace by {

void AdsBonusBehaviourController::OnNuvoroInitialized() { ApplyRemoteDocument(NuvoroGameConfig::Remote().adsBonusData); }

void AdsBonusBehaviourController::ApplyRemoteDocument(const std::string& text) {
  auto parsed = ReadRemoteDocument<AdsBonusRemoteData>(text, "AdsBonusBehaviourController: adsBonusData parse error");
  // The result replaces the whole struct, so nothing is merged field by field here.
  if (parsed) data_ = *parsed;
}

}  // namespace by
