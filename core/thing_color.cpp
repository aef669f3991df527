#include "core/thing_color.h"

namespace by {
BY_ASSET(ThingColor);
}  // namespace by
