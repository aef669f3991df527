/*
 * Keeps one table of the boost kinds and their names, which AspectTypeName searches from the top.
 * A kind without a row here is named by its number.
 */
#include "aspects/aspect_type.h"

namespace by {

const std::vector<std::pair<AspectType, const char*>>* EnumNames<AspectType>::Get() {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid.
  static const std::vector<std::pair<AspectType, const char*>> names{
      {AspectType::EnchantedTools, "EnchantedTools"},
      {AspectType::Backpack, "Backpack"},
      {AspectType::RidingAnimal, "RidingAnimal"},
      {AspectType::SeveralFarmers, "SeveralFarmers"},
      {AspectType::UpgradeSeveralFactories, "UpgradeSeveralFactories"}};
  return &names;
}

}  // namespace by

namespace by {

std::string AspectTypeName(AspectType type) {
  for (auto& [value, name] : *EnumNames<AspectType>::Get())
    if (value == type) return name;
  return std::to_string(static_cast<int>(type));
}

}  // namespace by
