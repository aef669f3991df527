#pragma once
// The texts of the income buttons and of the claim window.
#include <string>

namespace by {

// "{amount}/{cap}".
std::string AmountText(int amount, int cap);
// What a minute earns in the general number format, then "/" and the localised "MIN" (or "min").
std::string RateText(float perMinute, bool localised = true);

}  // namespace by
