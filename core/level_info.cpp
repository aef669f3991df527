#include "core/level_info.h"

namespace by {
BY_ASSET(LevelInfo);
}  // namespace by
