#pragma once
// Kinds that turn into soft currency the moment the player's character picks them up.
#include <vector>

#include "core/thing_config.h"

namespace by {

struct DropItemConfig : Asset {
  struct ConvertInfo {
    ThingConfigPtr ThingConfig;
    int ToSoftCurrency = 0;  // coins paid per thing
    template <class D> static void Describe(D& d) {
      d("ThingConfig", &ConvertInfo::ThingConfig);
      d("ToSoftCurrency", &ConvertInfo::ToSoftCurrency);
    }
  };
  std::vector<ConvertInfo> ConvertInfos;

  template <class D> static void Describe(D& d) { d("ConvertInfos", &DropItemConfig::ConvertInfos); }
};

}  // namespace by
