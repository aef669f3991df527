#pragma once
// The stages in which a main building is filled: each stage needs a share of the pattern's things of some
// kinds, and says whether quests are generated for them.
#include <string>
#include <vector>

#include "core/thing_config.h"

namespace by {

class ThingsPattern;

struct StageThing {
  // The share each kind gets when a pattern names no stages.
  static constexpr float kDefaultStageFactor = 0.3f;

  ThingConfigPtr Thing;
  float Factor = 0;  // share of the pattern's things of this kind that the stage needs
  bool GenerateChildQuests = true;
  std::string thingName;  // editor label

  // Factor x totalCount rounded down, but at least 1.
  int FactorToCount(int totalCount) const;
  // Enough nodes of the kind are filled; a kind the pattern does not use is logged and counts as complete.
  bool IsComplete(const ThingsPattern& pattern) const;

  template <class D> static void Describe(D& d) {
    d("thingName", &StageThing::thingName);
    d("Thing", &StageThing::Thing);
    d("Factor", &StageThing::Factor);
    d("GenerateChildQuests", &StageThing::GenerateChildQuests);
  }
};

struct PatternStage {
  std::vector<StageThing> CompleteThings;
  std::string stageName;  // editor label

  // Every stage thing is complete (an empty stage is).
  bool IsComplete(const ThingsPattern& pattern) const;

  template <class D> static void Describe(D& d) {
    d("stageName", &PatternStage::stageName);
    d("CompleteThings", &PatternStage::CompleteThings);
  }
};

// The stages in effect for a main building: the remote ones of its config, else the config's own, else
// one stage needing 0.3 of every kind it uses.
std::vector<PatternStage> GetPatternStages(const ThingsPattern& pattern);

}  // namespace by
