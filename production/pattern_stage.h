#pragma once
// The stages in effect for a main building: the remote ones of its config, else the config's own, else
// one stage needing 0.3 of every kind it uses.
#include <vector>

#include "core/pattern_stage.h"

namespace by {

class ThingsPattern;

std::vector<PatternStage> GetPatternStages(const ThingsPattern& pattern);

}  // namespace by
