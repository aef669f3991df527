/*
 * Settles the active data in two steps: the constructor copies the asset's values, then a remote
 * document that parses replaces the whole struct. Readers get a const reference to this one copy,
 * so they see the replacement too.
 */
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
  auto parsed = ReadRemoteDocument<ResourcesTakeRemoteData>(text, "ResourcesTakeController: resourcesTakeInfo parse error");
  if (parsed) data_ = *parsed;
}

}  // namespace by
