/*
 * Gives each kind of game an explicit number and pairs it with its text name; a new kind needs an
 * entry in both lists.
 */
#pragma once
// The kind of game a level plays.
#include "platform/core/serialize.h"

namespace by {

enum class GameType { BuildingGame = 0, BridgeGame = 10, MapMeta = 20 };

template <>
struct EnumNames<GameType> {
  static const std::vector<std::pair<GameType, const char*>>* Get() {
    static const std::vector<std::pair<GameType, const char*>> names = {
        {GameType::BuildingGame, "BuildingGame"}, {GameType::BridgeGame, "BridgeGame"}, {GameType::MapMeta, "MapMeta"}};
    return &names;
  }
};

}  // namespace by
