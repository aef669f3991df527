/*
 * Starts the SDK with the application key from the settings asset; without that asset it logs an
 * error and starts with default settings.
 */
#include "core/nuvoro_app.h"

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_ASSET(NuvoroSettingsConfig);

void NuvoroApp::init() {
  SdkSettings settings;
  if (auto config = Resources::Load<NuvoroSettingsConfig>("Configs/NuvoroSettings"))
    settings.appKey = config->appKey;
  else
    Log::Error("Configs/NuvoroSettings is missing: the SDK starts without an application key");
  Sdk::Start(settings);
}

}  // namespace by
