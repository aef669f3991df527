#pragma once
// The top-level configuration asset, loaded from the resource path "GameConfig".
#include <memory>

#include "core/drop_item_config.h"
#include "core/levels_with_bioms_config.h"
#include "core/things_options.h"
#include "platform/core/registry.h"

namespace by {

struct GameConfig : Asset {
  std::shared_ptr<LevelsWithBiomsConfig> LevelsConfig;  // the built-in level sequence
  std::shared_ptr<by::ThingsOptions> ThingsOptions;    // every kind of thing, by asset name
  std::shared_ptr<by::DropItemConfig> DropItemConfig;  // kinds that turn into coins when picked up
  bool UseDebugPanel = false;  // whether the in-game debug panel may be opened

  template <class D> static void Describe(D& d) {
    d("LevelsConfig", &GameConfig::LevelsConfig);
    d("ThingsOptions", &GameConfig::ThingsOptions);
    d("DropItemConfig", &GameConfig::DropItemConfig);
    d("UseDebugPanel", &GameConfig::UseDebugPanel);
  }
};

}  // namespace by
