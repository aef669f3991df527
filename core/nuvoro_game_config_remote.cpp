// The record of the SDK's document, apart from its decoding (which needs no SDK).
#include "core/nuvoro_game_config.h"

#include "platform/sdk/sdk.h"

namespace by {

const NuvoroGameConfig& NuvoroGameConfig::Remote() {
  static NuvoroGameConfig record;
  static bool decoded = false;
  static uint64_t revision = 0;
  if (!decoded || revision != Sdk::remoteConfigRevision()) {
    const json& doc = Sdk::RemoteConfig();
    record = FromDocument(doc);
    revision = Sdk::remoteConfigRevision();
    decoded = true;
  }
  return record;
}

}  // namespace by
