/*
 * Decides when a stage is complete by comparing, kind by kind, the filled nodes of a pattern with
 * the share the stage asks for, and fetches the stages in effect for a pattern.
 */
#include "production/pattern_stage.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "platform/core/log.h"
#include "production/parsed_remote_data.h"
#include "production/things_pattern.h"

namespace by {

int StageThing::FactorToCount(int totalCount) const {
  // With Factor 0.25, 10 nodes give 2.5 and so 2; 3 nodes give 0.75, which floors to 0 and is
  // raised to 1.
  return std::max(static_cast<int>(std::floor(Factor * static_cast<float>(totalCount))), 1);
}

bool StageThing::IsComplete(const ThingsPattern& pattern) const {
  const ThingsPattern::KindNodes* nodes = pattern.NodesOf(Thing.get());
  if (!nodes) {
    Log::Error("Wrong item in stage: " + (Thing ? Thing->name : std::string()));
    return true;
  }
  int total = static_cast<int>(nodes->Nodes.size());
  return total - nodes->FreeCount >= FactorToCount(total);
}

bool PatternStage::IsComplete(const ThingsPattern& pattern) const {
  return std::all_of(CompleteThings.begin(), CompleteThings.end(),
                     [&](const StageThing& thing) { return thing.IsComplete(pattern); });
}

std::vector<PatternStage> GetPatternStages(const ThingsPattern& pattern) {
  const auto& config = pattern.PatternConfig();
  // Without a config there is no name to look up and no configured list to fall back on.
  if (!config) return {};
  std::vector<ThingConfigPtr> used;
  for (auto& kind : pattern.NodesMap()) used.push_back(kind.Kind);
  return Game::ParsedRemoteData().PatternStagesData().GetStages(config->name, config->Stages, used);
}

}  // namespace by
