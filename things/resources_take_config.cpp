#include "things/resources_take_config.h"

namespace by {
BY_ASSET(ResourcesTakeConfig);
}  // namespace by
