/*
 * Turns the remote abInfo text into a new record that replaces the held one as a whole, never
 * field by field.
 */
#include "core/ab_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/log.h"

namespace by {

void ABController::OnNuvoroInitialized() {
  auto parsed = ReadRemoteDocument<ABRemoteData>(NuvoroGameConfig::Remote().abInfo, "ABController: abInfo parse error");
  if (parsed) remoteData_ = *parsed;
}

}  // namespace by
