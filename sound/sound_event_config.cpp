/*
 * Finds the clip set for one phase of an event; an empty set does not hide a later one.
 */
#include "sound/sound_event_config.h"

namespace by {

BY_ASSET(SoundChannelConfig);
BY_ASSET(SoundEventConfig);

// The result points into ClipSets, so it holds only while that list is unchanged.
const ClipSet* SoundEventConfig::FirstDefaultSet(ClipSetOrderType order) const {
  for (const ClipSet& set : ClipSets)
    if (set.PlayType == ClipSetPlayType::Default && set.OrderType == order && !set.Clips.empty()) return &set;
  return nullptr;
}

}  // namespace by
