#pragma once
// On the main building: the tutorial's analytics step of the first thing of each named kind put in.
#include <vector>

#include "platform/core/behaviour.h"
#include "quests/resource_add_events.h"

namespace by {

class ThingsPattern;

class MainConstructionAnalHelper : public Behaviour {
 public:
  Ref<ThingsPattern> thingsPattern;
  std::vector<ResourceAddData> buildResourceEvents;

  template <class D> static void Describe(D& d) {
    d("thingsPattern", &MainConstructionAnalHelper::thingsPattern);
    d("buildResourceEvents", &MainConstructionAnalHelper::buildResourceEvents);
  }

 protected:
  void Start() override;

 private:
  ResourceAddEvents events_;
};

}  // namespace by
