/*
 * Keeps the last remote coefficient document that parsed and answers pattern lookups from it. Kind
 * names and numbers stay text until GetPatterns resolves them, so a bad entry costs only itself,
 * not the document.
 */
#include "production/increased_patterns_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "core/things_options.h"
#include "platform/core/log.h"
#include "core/remote_camera_controller.h"

namespace by {

IncreasedPatternsController::IncreasedPatternsController(std::shared_ptr<const ThingsOptions> things)
    : things_(std::move(things)) {}

void IncreasedPatternsController::OnNuvoroInitialized() { ApplyRemoteDocument(NuvoroGameConfig::Remote().increasedData); }

void IncreasedPatternsController::ApplyRemoteDocument(const std::string& text) {
  auto parsed = ReadRemoteDocument<IncreasedPatternsRemoteData>(text, "IncreasedPatternsController: increasedData parse error");
  if (parsed) data_ = std::move(*parsed);
}

std::optional<std::vector<IncreasedPatternThings>> IncreasedPatternsController::GetPatterns(
    const ThingsPatternConfig& config) const {
  // This test also guarantees that data_ holds a value for the loop below.
  if (!UseIncreasedData()) return std::nullopt;
  const IncreasedPatternsRemoteData::PatternInfo* info = nullptr;
  // The first entry with the name wins; later duplicates are not read.
  for (auto& entry : data_->IncreasedInfo)
    if (entry.PatternName == config.name) {
      info = &entry;
      break;
    }
  if (!info) return std::nullopt;
  std::vector<IncreasedPatternThings> result;
  for (auto& coefficient : info->Coefficients) {
    ThingConfigPtr kind = things_ ? things_->FindByName(coefficient.ThingConfigName) : nullptr;
    if (!kind) continue;
    std::optional<float> value = ParseInvariantFloat(coefficient.PatternCoefficient);
    if (!value) {
      Log::Error("Can't parse pattern coefficient: " + coefficient.PatternCoefficient);
      continue;
    }
    // Zero and negative coefficients are dropped without a log. Coefficients "2", "x" and "0" of
    // known kinds leave one result, and a listed pattern may yield an empty list, which differs
    // from no value.
    if (*value > 0) result.push_back({kind, *value});
  }
  return result;
}

}  // namespace by
