#pragma once
// What every holder that other code hands things to, or takes them from, offers.
#include <set>

#include "things/thing.h"

namespace by {

enum class ThingContainerType { Non = 0, UserUnit = 100 };

template <>
struct EnumNames<ThingContainerType> {
  static const std::vector<std::pair<ThingContainerType, const char*>>* Get() {
    static const std::vector<std::pair<ThingContainerType, const char*>> names = {
        {ThingContainerType::Non, "Non"}, {ThingContainerType::UserUnit, "UserUnit"}};
    return &names;
  }
};

class IThingContainer {
 public:
  virtual ~IThingContainer() = default;
  virtual by::ThingContainerType ThingContainerType() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual bool IsFull() const = 0;
  virtual bool CanAddThing(const Thing* thing) const = 0;
  virtual bool CanAddThing(const ThingConfig* kind) const = 0;
  // Takes the thing over, with the holder's pick-up sound when asked and it has one.
  virtual void AddThing(const ThingPtr& thing, bool playSound) = 0;
  // Removes one thing of that kind (any kind for null); none when there is none.
  virtual ThingPtr GetThing(const ThingConfig* kind) = 0;
  virtual bool ContainsThing(const ThingConfig* kind) const = 0;
  // Null counts all, where the holder supports it.
  virtual int CountOfThings(const ThingConfig* kind) const = 0;
};

using ThingConfigSet = std::set<const ThingConfig*>;

class IExtendedThingContainer : public IThingContainer {
 public:
  // A null set means any kind.
  virtual bool ContainsAnyThing(const ThingConfigSet* kinds) const = 0;
  virtual ThingPtr GetAnyThing(const ThingConfigSet* kinds) = 0;
};

}  // namespace by
