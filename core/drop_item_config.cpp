#include "core/drop_item_config.h"

namespace by {
BY_ASSET(DropItemConfig);
}  // namespace by
