#pragma once
// The stages in which a main building is filled: each stage needs a share of the pattern's things of some
// kinds, and says whether quests are generated for them.
#include <vector>

#include "things/thing_config.h"

namespace by {

struct StageThing {
  ThingConfigPtr Thing;
  float Factor = 0.3f;  // share of the pattern's things of this kind that the stage needs
  bool GenerateChildQuests = true;
};

struct PatternStage {
  std::vector<StageThing> CompleteThings;
};

}  // namespace by
