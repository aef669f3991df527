#include "core/user_unit.h"

#include "platform/core/registry.h"

namespace by {
BY_COMPONENT(UserUnit);
}  // namespace by
