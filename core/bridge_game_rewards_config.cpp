/*
 * Registers BridgeGameRewardsConfig as an asset type for the resource loader.
 */
#include "core/bridge_game_rewards_config.h"

namespace by {
BY_ASSET(BridgeGameRewardsConfig);
}  // namespace by
