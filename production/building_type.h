#pragma once
// What a building is, as quests and the interface see it.
#include "platform/core/serialize.h"

namespace by {

enum class BuildingType { Non = 0, Factory = 10, Farm = 20, ResourceGenerator = 30, MainBuilding = 31 };

template <>
struct EnumNames<BuildingType> {
  static const std::vector<std::pair<BuildingType, const char*>>* Get() {
    static const std::vector<std::pair<BuildingType, const char*>> names = {
        {BuildingType::Non, "Non"},
        {BuildingType::Factory, "Factory"},
        {BuildingType::Farm, "Farm"},
        {BuildingType::ResourceGenerator, "ResourceGenerator"},
        {BuildingType::MainBuilding, "MainBuilding"}};
    return &names;
  }
};

}  // namespace by
