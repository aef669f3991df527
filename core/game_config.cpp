#include "core/game_config.h"

namespace by {
BY_ASSET(GameConfig);
}  // namespace by
