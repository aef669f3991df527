#include "core/player_data.h"

#include "platform/core/trace.h"

namespace by {

void PlayerData::SetCurrentLevelIndex(int value) {
  if (value == CurrentLevelIndex()) return;
  currentLevelIndex.SetValue(value);
  Trace::Event("level_index", {{"index", value}});
}

}  // namespace by
