/*
 * Holds the per-level limits read from the remote configuration and answers from them whether the
 * arrow may serve a given quest.
 */
#include "quests/destination_arrow_remote_data_controller.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"

namespace by {

void DestinationArrowRemoteDataController::OnNuvoroInitialized() {
  auto parsed = ReadRemoteDocument<DestinationArrowRemoteData>(
      NuvoroGameConfig::Remote().arrowData, "DestinationArrowRemoteDataController: arrowData parse error");
  if (parsed) data_ = std::move(*parsed);
}

bool DestinationArrowRemoteDataController::AbleShowArrow(int activeQuestIndex) const {
  if (data_.questsInfo.empty()) return false;
  const LevelInfoRef& level = Game::LevelsController().Current();
  if (!level) return false;
  // The first entry with the level's name decides, and its limit is inclusive: with toQuest 3,
  // index 3 is served and index 4 is not.
  for (const DestinationArrowQuestsInfo& info : data_.questsInfo)
    if (info.levelName == level->name) return info.toQuest >= activeQuestIndex;
  return false;
}

}  // namespace by
