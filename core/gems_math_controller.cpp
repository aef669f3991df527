/*
 * Chooses reward amounts from the remote record or from the level itself. Completion and quest
 * rewards have separate switches, and a level without a remote entry keeps its own amounts.
 */
#include "core/gems_math_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/log.h"

namespace by {

void GemsMathController::OnNuvoroInitialized() {
  auto parsed = ReadRemoteDocument<GemsMathRemoteData>(NuvoroGameConfig::Remote().gemsData,
                                                       "GemsMathController: gemsData parse error");
  if (parsed) remoteData_ = std::move(*parsed);
}

// The first entry wins when names repeat. The result points into remoteData_, so it must not be
// kept across a reload.
const LevelMathRemoteData* GemsMathController::Find(const LevelInfo& level) const {
  for (auto& entry : remoteData_.levels)
    if (entry.name == level.name) return &entry;
  return nullptr;
}

int GemsMathController::GetLevelReward(const LevelInfo& level) const {
  const LevelMathRemoteData* entry = remoteData_.useMathOnFinish ? Find(level) : nullptr;
  // An entry with completionReward 0 gives 0; the level's own amount is used only without an
  // entry.
  return entry ? entry->completionReward : level.CompletionReward;
}

int GemsMathController::GetQuestsTotalReward(const LevelInfo& level) const {
  const LevelMathRemoteData* entry = remoteData_.useMathOnQuests ? Find(level) : nullptr;
  return entry ? entry->questsReward : level.QuestsSummaryReward;
}

}  // namespace by
