/*
 * Fills the stage table and the quest lock mode from the remote config, then raises OnParsed. The
 * stages are read first, so an exception there leaves the lock mode untouched as well.
 */
#include "production/parsed_remote_data.h"

#include "core/nuvoro_game_config.h"
#include "platform/core/log.h"

namespace by {
namespace {

// By exact name, as the remote record writes it; none for anything else.
std::optional<QuestsBuildingsLockMode> LockModeByName(const std::string& name) {
  if (name == "ByChain") return QuestsBuildingsLockMode::ByChain;
  if (name == "ByStage") return QuestsBuildingsLockMode::ByStage;
  if (name == "WithoutLock") return QuestsBuildingsLockMode::WithoutLock;
  return std::nullopt;
}

}  // namespace

void ParsedRemoteData::OnNuvoroInitialized() {
  try {
    patternStagesData_ = ParsedRemotePatternStagesData(things_);
    const std::string& mode = NuvoroGameConfig::Remote().questsBuildingsLockMode;
    // An empty or unknown name keeps the mode already held.
    if (!mode.empty()) {
      if (auto parsed = LockModeByName(mode)) questsBuildingsLockMode_ = *parsed;
      else Log::Error("ParsedRemoteData: unknown questsBuildingsLockMode: " + mode);
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("ParsedRemoteData.OnNuvoroInitialized error: ") + e.what());
  }
  // Set before the event, so a handler that asks IsParsed() gets true.
  isParsed_ = true;
  OnParsed.SafeInvoke();
}

}  // namespace by
