/*
 * Gathers the localisation keys into one shared array, in the header's order.
 */
#include "core/global_constants.h"

namespace by::GlobalConstants::Localize {

const std::array<std::string_view, 23>& AllKeys() {
  // A new key needs an entry here and a larger size in each declaration; a spare slot would hold
  // an empty view.
  static const std::array<std::string_view, 23> keys = {
      LEVEL_WITH_CURRENT, MIN, SEC, MEGA_E_SPEED, INSUFFICIENT_FUNDS, MAX_LEVEL_REACHED, X2_E_SIZE, X2_E_DROP,
      X2_E_FARMERS, SPEED_WITH_CURRENT, LVL_CURRENT, SLOTS_WITH_CURRENT, CURRENT_SLOTS, EXTRA_RATE_CURRENT,
      AD_IN_CURRENT, BACKPACK, SELL_ANY, COLLECT, BUILD, BRING_ON_MAIN_CURRENT, UPGRADE, AVAILEABLE_ON_CURRENT,
      PROGRESS_NOT_SAVED};
  return keys;
}

}  // namespace by::GlobalConstants::Localize
