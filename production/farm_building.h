#pragma once
// What a building asks of a farm standing in it: its name, icon, the kind it grows and how many it holds.
#include <string>

#include "core/thing_config.h"
#include "production/ilockable.h"

namespace by {

class IFarmBuilding : public ILockable {
 public:
  virtual std::string FarmName() const = 0;
  virtual std::string FarmIcon() const = 0;
  virtual ThingConfigPtr EstimatedThing() const = 0;
  virtual int SlotsCount() const = 0;
};

}  // namespace by
