/*
 * Decides whether a biome's marker stays on the map and, if so, writes the opening level into it.
 */
#include "worldmap/biom_open_controller.h"

#include <string>

#include "core/game.h"
#include "core/levels_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"

namespace by {

void BiomOpenController::Initialize(int currentBiomIndex) {
  if (currentBiomIndex >= biomIndex) return gameObject().SetActive(false);
  // A start index of 14 is shown to the player as level 15.
  int opensAt = Game::LevelsController().GetBiomStartLevelIndex(biomIndex) + 1;
  if (textMesh) textMesh->SetText(Sdk::Localize(kTextKey, {std::to_string(opensAt)}));
}

BY_COMPONENT(BiomOpenController);

}  // namespace by
