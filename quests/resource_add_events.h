#pragma once
// Tutorial analytics steps named per kind of thing: the first thing of a kind that arrives (in a
// backpack, on a site) reports its step. Listening ends once every step exists.
#include <string>
#include <vector>

#include "core/thing_config.h"
#include "platform/core/event.h"

namespace by {

class Object;

struct ResourceAddData {
  ThingConfigPtr Thing;
  std::string addEventName;
  template <class D> static void Describe(D& d) {
    d("Thing", &ResourceAddData::Thing);
    d("addEventName", &ResourceAddData::addEventName);
  }
};

class ResourceAddEvents {
 public:
  // Listens to `event` for the entries' kinds while any of their steps is missing.
  void Listen(const std::vector<ResourceAddData>& entries, Event<const ThingConfigPtr&>& event, const Object* owner);
  void Stop() { subscription_.Unsubscribe(); }

 private:
  void OnArrived(const ThingConfigPtr& kind);
  bool AllStepsExist() const;

  const std::vector<ResourceAddData>* entries_ = nullptr;
  Subscription subscription_;
};

}  // namespace by
