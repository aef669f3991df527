#pragma once
// A kind of chest: its model (carrying a Chest) and the loot it scatters.
#include <memory>
#include <vector>

#include "core/thing_config.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"

namespace by {

class Chest;

struct ChestConfig : Asset {
  struct LootStack {
    ThingConfigPtr ThingConfig;
    int ThingsCount = 0;
    template <class D> static void Describe(D& d) {
      d("ThingConfig", &LootStack::ThingConfig);
      d("ThingsCount", &LootStack::ThingsCount, Range{0, 100});
    }
  };
  TemplateRef ChestVisual;
  std::vector<LootStack> LootStacks;

  template <class D> static void Describe(D& d) {
    d("ChestVisual", &ChestConfig::ChestVisual);
    d("LootStacks", &ChestConfig::LootStacks);
  }

  // The config's model placed there, its chest knowing the config; none when the model carries no Chest.
  static Chest* CrateOne(const std::shared_ptr<ChestConfig>& config, Vec3 position, Quat rotation);
};

}  // namespace by
