/*
 * Holds the notice settings, taken first from the local asset at construction and then from the
 * remote document once the configuration is there.
 */
#include "ads/ads_fade_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/resources.h"

namespace by {

BY_ASSET(AdsFadeConfig);

AdsFadeController::AdsFadeController() {
  // Without the asset the struct's own defaults stay.
  if (auto config = Resources::Load<AdsFadeConfig>(kConfigPath)) info_ = config->AdsFadeInfo;
}

void AdsFadeController::OnNuvoroInitialized() { ApplyRemoteDocument(NuvoroGameConfig::Remote().adsFadeInfo); }

void AdsFadeController::ApplyRemoteDocument(const std::string& text) {
  auto parsed = ReadRemoteDocument<AdsFadeRemoteInfo>(text, "AdsFadeController: adsFadeInfo parse error");
  if (parsed) info_ = *parsed;
}

}  // namespace by
