#pragma once
// The rewarded advertisement that grants each kind of boost.
#include "aspects/aspect_type.h"
#include "core/reward_type.h"

namespace by {

// EnchantedTool, logged, for a value outside the enum.
RewardType AspectTypeToReward(AspectType aspect);

}  // namespace by
