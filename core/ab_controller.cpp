#include "core/ab_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/log.h"

namespace by {

void ABController::OnNuvoroInitialized() {
  const std::string& text = NuvoroGameConfig::Remote().abInfo;
  if (text.empty()) return;
  try {
    if (auto parsed = DecodeRemoteDocument<ABRemoteData>(text)) remoteData_ = *parsed;
  } catch (const std::exception& e) {
    Log::Error(std::string("ABController: abInfo parse error: ") + e.what());
  }
}

}  // namespace by
