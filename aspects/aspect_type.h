#pragma once
// The kinds of boost that sit on the player's character.
#include "platform/core/serialize.h"

namespace by {

enum class AspectType {
  EnchantedTools = 0,
  Backpack = 1,
  RidingAnimal = 2,
  SeveralFarmers = 3,
  UpgradeSeveralFactories = 4,
};

template <> struct EnumNames<AspectType> { static const std::vector<std::pair<AspectType, const char*>>* Get(); };

}  // namespace by

namespace by {
// "EnchantedTools", ...; the number for a value outside the enum.
std::string AspectTypeName(AspectType type);
}  // namespace by
