#include "worldmap/money_texts.h"

#include <sstream>

#include "platform/sdk/sdk.h"

namespace by {

std::string AmountText(int amount, int cap) { return std::to_string(amount) + "/" + std::to_string(cap); }

std::string RateText(float perMinute, bool localised) {
  std::ostringstream number;
  number.precision(7);  // a float's significant digits, as the general format prints them
  number << perMinute;
  return number.str() + "/" + (localised ? Sdk::Localize("MIN") : std::string("min"));
}

}  // namespace by
