#pragma once
// One layer of a block field: the kinds it may hold, each with a weight. A random kind is drawn along the
// weight line, each entry owning the stretch [start, end) of it.
#include <vector>

#include "core/thing_config.h"
#include "platform/core/math.h"

namespace by {

struct LevelGenerationData {
  struct ThingGenerationData {
    ThingConfigPtr ThingConfig;
    float Weight = 0;
    Vec2 WightRange{0};  // computed: start and end of the entry's stretch

    template <class D> static void Describe(D& d) {
      d("ThingConfig", &ThingGenerationData::ThingConfig);
      d("Weight", &ThingGenerationData::Weight);
    }
  };

  std::vector<ThingGenerationData> ThingsDatas;
  float SumWeight = 0;  // computed

  template <class D> static void Describe(D& d) { d("ThingsDatas", &LevelGenerationData::ThingsDatas); }

  // Lays the entries along the weight line in order.
  void ComputeRanges();
  // None for a layer without entries; the first entry when the draw hits no stretch.
  ThingConfigPtr RandomThing() const;
};

}  // namespace by
