#include "core/thing_type.h"

namespace by {
BY_ASSET(ThingType);
}  // namespace by
