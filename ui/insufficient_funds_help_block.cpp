/*
 * Compares the player's level index with sinceLevel once, in Awake, and sets button, text and icon
 * to match; a later level change is not followed.
 */
#include "ui/insufficient_funds_help_block.h"

#include <string>

#include "core/game.h"
#include "core/global_constants.h"
#include "core/player_data.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_COMPONENT(InsufficientFundsHelpBlock);

void InsufficientFundsHelpBlock::Awake() {
  // With sinceLevel 4, index 3 is locked and the text names level 5, as indexes start at zero;
  // index 4 is open.
  bool locked = Game::PlayerData().CurrentLevelIndex() < sinceLevel;
  if (buttonObject) buttonObject->SetActive(!locked);
  if (sinceText) {
    sinceText->gameObject().SetActive(locked);
    if (locked)
      sinceText->SetText(
          Sdk::Localize(GlobalConstants::Localize::AVAILEABLE_ON_CURRENT, {std::to_string(sinceLevel + 1)}));
  }
  if (iconImage && locked) iconImage->grayscale = true;
}

}  // namespace by
