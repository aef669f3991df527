#pragma once
// The game-wide service that holds the active resources-take data.
#include <string>

#include "things/resources_take_config.h"

namespace by {

class ResourcesTakeController {
 public:
  static constexpr const char* kConfigPath = "Configs/ResourcesTakeConfig";

  // Takes the asset's data; the class defaults when the asset is missing.
  ResourcesTakeController();
  // Reads the remote "resourcesTakeInfo" document once the SDK is ready.
  void OnNuvoroInitialized();
  // An empty or null document keeps the current data; a broken one is logged and keeps it too.
  void ApplyRemoteDocument(const std::string& text);

  const ResourcesTakeRemoteData& ResourcesTakeData() const { return data_; }

 private:
  ResourcesTakeRemoteData data_;
};

}  // namespace by
