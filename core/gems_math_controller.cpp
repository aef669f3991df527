#include "core/gems_math_controller.h"

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "platform/core/log.h"

namespace by {

void GemsMathController::OnNuvoroInitialized() {
  const std::string& text = NuvoroGameConfig::Remote().gemsData;
  if (text.empty()) return;
  try {
    if (auto parsed = DecodeRemoteDocument<GemsMathRemoteData>(text)) remoteData_ = std::move(*parsed);
  } catch (const std::exception& e) {
    Log::Error(std::string("GemsMathController: gemsData parse error: ") + e.what());
  }
}

const LevelMathRemoteData* GemsMathController::Find(const LevelInfo& level) const {
  for (auto& entry : remoteData_.levels)
    if (entry.name == level.name) return &entry;
  return nullptr;
}

int GemsMathController::GetLevelReward(const LevelInfo& level) const {
  const LevelMathRemoteData* entry = remoteData_.useMathOnFinish ? Find(level) : nullptr;
  return entry ? entry->completionReward : level.CompletionReward;
}

int GemsMathController::GetQuestsTotalReward(const LevelInfo& level) const {
  const LevelMathRemoteData* entry = remoteData_.useMathOnQuests ? Find(level) : nullptr;
  return entry ? entry->questsReward : level.QuestsSummaryReward;
}

}  // namespace by
