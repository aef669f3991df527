/*
 * Lists the upgrades and gives the serializer their texts, from one static table that is built on
 * the first call and shared by later ones.
 */
#pragma once
// The kinds of character upgrade.
#include "platform/core/serialize.h"

namespace by {

enum class UpgradeType { Speed = 0, Backpack = 1, MineExtraChance = 2 };

template <>
struct EnumNames<UpgradeType> {
  static const std::vector<std::pair<UpgradeType, const char*>>* Get() {
    static const std::vector<std::pair<UpgradeType, const char*>> names = {
        {UpgradeType::Speed, "Speed"}, {UpgradeType::Backpack, "Backpack"}, {UpgradeType::MineExtraChance, "MineExtraChance"}};
    return &names;
  }
};

}  // namespace by
