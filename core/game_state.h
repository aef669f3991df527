#pragma once
// The state of a level, owned by its in-game controller.
#include "platform/core/serialize.h"

namespace by {

enum class GameState { PrepareGame = 5, InGame = 10, Finished = 20 };

const char* GameStateName(GameState state);

template <>
struct EnumNames<GameState> {
  static const std::vector<std::pair<GameState, const char*>>* Get() {
    static const std::vector<std::pair<GameState, const char*>> names = {
        {GameState::PrepareGame, "PrepareGame"}, {GameState::InGame, "InGame"}, {GameState::Finished, "Finished"}};
    return &names;
  }
};

}  // namespace by
