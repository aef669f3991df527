#include "production/factory_config.h"

namespace by {
BY_ASSET(FactoryConfig);
}  // namespace by
