#include "things/resources_take_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace by {

ResourcesTakeController::ResourcesTakeController() {
  if (auto config = Resources::Load<ResourcesTakeConfig>(kConfigPath)) data_ = config->ResourcesTakeData;
}

void ResourcesTakeController::OnNuvoroInitialized() { ApplyRemoteDocument(NuvoroGameConfig::Remote().resourcesTakeInfo); }

void ResourcesTakeController::ApplyRemoteDocument(const std::string& text) {
  if (text.empty()) return;
  try {
    if (auto parsed = DecodeRemoteDocument<ResourcesTakeRemoteData>(text)) data_ = *parsed;
  } catch (const std::exception& e) {
    Log::Error(std::string("ResourcesTakeController: resourcesTakeInfo parse error: ") + e.what());
  }
}

}  // namespace by
