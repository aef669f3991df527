#include "production/farm_config.h"

namespace by {
BY_ASSET(FarmConfig);
}  // namespace by
