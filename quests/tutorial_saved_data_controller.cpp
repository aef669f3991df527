/*
 * Stores the ids of completed tutorial steps per scene, as a count and numbered entries in the
 * preferences.
 */
#include "quests/tutorial_saved_data_controller.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/storage/player_prefs.h"

namespace by {

TutorialSavedDataController::TutorialSavedDataController(std::string sceneName)
    : prefix_(std::move(sceneName) + "TTr") {}

std::string TutorialSavedDataController::CountKey() const { return prefix_ + "Cnt"; }

// For a scene named "Farm" the count is under "FarmTTrCnt" and the first id under "FarmTTrId0".
std::string TutorialSavedDataController::EntryKey(int n) const { return Fmt("{0}Id{1}", prefix_, n); }

void TutorialSavedDataController::Load() {
  CompletedIds.clear();
  if (!PlayerPrefs::HasKey(CountKey())) return;
  int count = std::max(0, PlayerPrefs::GetInt(CountKey()));
  for (int n = 0; n < count; ++n) CompletedIds.push_back(PlayerPrefs::GetInt(EntryKey(n)));
}

void TutorialSavedDataController::AddCompletedId(int id) {
  // A known id is not added twice, so the count equals the number of distinct completed steps.
  if (std::find(CompletedIds.begin(), CompletedIds.end(), id) != CompletedIds.end()) return;
  CompletedIds.push_back(id);
  PlayerPrefs::SetInt(CountKey(), static_cast<int>(CompletedIds.size()));
  for (size_t n = 0; n < CompletedIds.size(); ++n) PlayerPrefs::SetInt(EntryKey(static_cast<int>(n)), CompletedIds[n]);
  // Written at once, so a completed step survives a sudden end of the game.
  PlayerPrefs::Save();
}

}  // namespace by
