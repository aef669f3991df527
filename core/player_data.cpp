/*
 * Keeps the stored level index at 0 or above, repairing a negative one on construction and
 * clamping each one set later.
 */
#include "core/player_data.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/log.h"
#include "platform/core/trace.h"

namespace by {

PlayerData::PlayerData() {
  if (CurrentLevelIndex() >= 0) return;
  Log::Error("The stored level index is negative (" + std::to_string(CurrentLevelIndex()) + "): the first level is played");
  currentLevelIndex.SetValue(0);
}

void PlayerData::IncreaseCurrentLevelIndex() {
  if (CurrentLevelIndex() < std::numeric_limits<int>::max()) SetCurrentLevelIndex(CurrentLevelIndex() + 1);
}

void PlayerData::SetCurrentLevelIndex(int value) {
  // With index 0 stored, a call with -3 becomes 0, equals the present index and leaves no trace
  // event.
  value = std::max(value, 0);
  if (value == CurrentLevelIndex()) return;
  currentLevelIndex.SetValue(value);
  Trace::Event("level_index", {{"index", value}});
}

}  // namespace by
