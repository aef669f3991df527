#pragma once
// The looks of the character's tools.
#include "platform/core/serialize.h"

namespace by {

enum class ToolVisualType { Wooden = 0, Enchanted = 1, Stone = 2, Iron = 3 };

template <> struct EnumNames<ToolVisualType> {
  static const std::vector<std::pair<ToolVisualType, const char*>>* Get();
};

}  // namespace by
