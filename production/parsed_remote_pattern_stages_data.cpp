/*
 * Turns the remote stages document into a map from pattern name to stages, and answers which
 * stages a pattern uses. The Remote structs mirror the document's fields; Parse reads them and
 * Convert swaps kind names for configs from things_, logging and dropping entries it cannot use.
 * GetStages tries that map first, then the configured list, then a single stage built from the
 * kinds in use.
 */
#include "production/parsed_remote_pattern_stages_data.h"

#include <optional>

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

struct RemoteStageThing {
  std::string Thing;
  float Factor = 0;
  bool GenerateChildQuests = false;
  template <class D> static void Describe(D& d) {
    d("Thing", &RemoteStageThing::Thing);
    d("Factor", &RemoteStageThing::Factor, Range{0, 1});
    d("GenerateChildQuests", &RemoteStageThing::GenerateChildQuests);
  }
};

struct RemoteStage {
  std::optional<std::vector<RemoteStageThing>> CompleteThings;
  template <class D> static void Describe(D& d) { d("CompleteThings", &RemoteStage::CompleteThings); }
};

struct RemotePattern {
  std::string Name;
  std::optional<std::vector<RemoteStage>> Stages;
  template <class D> static void Describe(D& d) {
    d("Name", &RemotePattern::Name);
    d("Stages", &RemotePattern::Stages);
  }
};

struct RemotePatterns {
  std::optional<std::vector<RemotePattern>> Patterns;
  template <class D> static void Describe(D& d) { d("Patterns", &RemotePatterns::Patterns); }
};

std::optional<PatternStage> Convert(const RemoteStage& remote, const ThingsOptions* things) {
  if (!remote.CompleteThings || remote.CompleteThings->empty()) {
    Log::Error("Empty Stage in PatternStageData");
    return std::nullopt;
  }
  PatternStage stage;
  for (auto& entry : *remote.CompleteThings) {
    // Without an options object no name resolves. An unknown name loses only its own entry; the
    // rest of the stage is kept.
    ThingConfigPtr thing = things ? things->FindByName(entry.Thing) : nullptr;
    if (!thing) {
      Log::Error("Can't  find thing with name: " + entry.Thing);
      continue;
    }
    stage.CompleteThings.push_back(
        {.Thing = thing, .Factor = entry.Factor, .GenerateChildQuests = entry.GenerateChildQuests, .thingName = {}});
  }
  return stage;
}

}  // namespace

ParsedRemotePatternStagesData::ParsedRemotePatternStagesData(std::shared_ptr<const ThingsOptions> things)
    : things_(std::move(things)) {
  // things_ is already set by the initialiser list, and Parse needs it for its lookups. If the SDK
  // is not ready, the map stays empty and GetStages uses its fallbacks.
  if (Sdk::IsInitialized()) Parse();
}

void ParsedRemotePatternStagesData::Parse() {
  auto doc = ReadRemoteDocument<RemotePatterns>(NuvoroGameConfig::Remote().patternStagesData,
                                                "ParsedRemotePatternStagesData.Parse error");
  if (!doc || !doc->Patterns || doc->Patterns->empty()) return;
  parsedMap_.clear();
  for (auto& pattern : *doc->Patterns) {
    if (pattern.Name.empty()) {
      Log::Error("ParsedRemotePatternStagesData.Parse miss pattern name");
      continue;
    }
    // A missing list is logged, while a present but empty one just yields no map entry.
    if (!pattern.Stages) {
      Log::Error("ParsedRemotePatternStagesData.Parse miss Stages, pName: " + pattern.Name);
      continue;
    }
    std::vector<PatternStage> stages;
    for (auto& remote : *pattern.Stages) {
      if (auto stage = Convert(remote, things_.get())) stages.push_back(std::move(*stage));
      else Log::Error("ParsedRemotePatternStagesData.Parse wrong stage, pName: " + pattern.Name);
    }
    // A pattern without a usable stage gets no entry, so GetStages can still fall back to its
    // configured stages. When a name occurs twice, the later pattern that has stages replaces the
    // earlier one.
    if (!stages.empty()) parsedMap_[pattern.Name] = std::move(stages);
  }
}

std::vector<PatternStage> ParsedRemotePatternStagesData::GetStages(const std::string& patternName,
                                                                   const std::vector<PatternStage>& configured,
                                                                   const std::vector<ThingConfigPtr>& usedKinds) const {
  if (auto it = parsedMap_.find(patternName); it != parsedMap_.end()) return it->second;
  if (!configured.empty()) return configured;
  PatternStage all;
  // With the default factor, a kind with 10 nodes needs 3 of them filled.
  for (auto& kind : usedKinds)
    all.CompleteThings.push_back(StageThing{.Thing = kind, .Factor = StageThing::kDefaultStageFactor, .thingName = {}});
  return {all};
}

}  // namespace by
