#pragma once
// Main-building stages from the remote "patternStagesData" document, by pattern asset name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/things_options.h"
#include "production/pattern_stage.h"

namespace by {

class ParsedRemotePatternStagesData {
 public:
  ParsedRemotePatternStagesData() = default;
  // Parses the remote document when the SDK is initialised; kinds of things are looked up in `things`.
  explicit ParsedRemotePatternStagesData(std::shared_ptr<const ThingsOptions> things);

  // The remote stages of the pattern, else its configured ones, else one stage needing 0.3 of every kind
  // the pattern uses, with quests for each.
  std::vector<PatternStage> GetStages(const std::string& patternName, const std::vector<PatternStage>& configured,
                                      const std::vector<ThingConfigPtr>& usedKinds) const;

  const std::map<std::string, std::vector<PatternStage>>& parsedMap() const { return parsedMap_; }

 private:
  void Parse();

  std::shared_ptr<const ThingsOptions> things_;
  std::map<std::string, std::vector<PatternStage>> parsedMap_;
};

}  // namespace by
