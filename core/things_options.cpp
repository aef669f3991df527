/*
 * Looks a kind up by a scan in list order that skips empty slots, so the first of two equal names
 * wins.
 */
#include "core/things_options.h"

namespace by {

BY_ASSET(ThingsOptions);

ThingConfigPtr ThingsOptions::FindByName(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (auto& kind : AllThings)
    if (kind && kind->name == name) return kind;
  return nullptr;
}

}  // namespace by
