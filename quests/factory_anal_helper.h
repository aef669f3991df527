#pragma once
// On a factory's construction site: the tutorial's analytics steps of building it (the first of each
// kind handed over, the site built) and of feeding the factory (its first input).
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "quests/resource_add_events.h"

namespace by {

class BuildableConstruction;
class FactoryController;

class FactoryAnalHelper : public Behaviour {
 public:
  std::vector<ResourceAddData> buildResourceEvents;
  std::string completeBuildingEvent;
  std::string onResourcePlacedEvent;

  template <class D> static void Describe(D& d) {
    d("buildResourceEvents", &FactoryAnalHelper::buildResourceEvents);
    d("completeBuildingEvent", &FactoryAnalHelper::completeBuildingEvent);
    d("onResourcePlacedEvent", &FactoryAnalHelper::onResourcePlacedEvent);
  }

 protected:
  void Start() override;

 private:
  ResourceAddEvents siteEvents_;
  Subscription built_;
  Subscription placed_;
};

}  // namespace by
