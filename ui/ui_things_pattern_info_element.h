#pragma once
// The board over a site: one counter per kind the site still needs and accepts, each showing the carried
// things that still fit. Counters come and go as the needs change; the board hides when none is left.
#include <map>

#include "platform/core/behaviour.h"
#include "ui/ui_thing_counter.h"

namespace by {

class ThingsPattern;

class UiThingsPatternInfoElement : public Behaviour {
 public:
  TemplateRef thingCounter;
  Ref<GameObject> countersRoot;  // this object when empty
  Ref<GameObject> content;       // shown while a counter exists

  template <class D> static void Describe(D& d) {
    d("thingCounter", &UiThingsPatternInfoElement::thingCounter);
    d("countersRoot", &UiThingsPatternInfoElement::countersRoot);
    d("content", &UiThingsPatternInfoElement::content);
  }

  void SetPattern(ThingsPattern* pattern);
  const std::map<const ThingConfig*, Ref<UiThingCounter>>& Counters() const { return counters_; }
  // Brings the counters in line with the pattern now (done after every frame's updates).
  void Refresh();

 protected:
  void LateUpdate() override { Refresh(); }

 private:
  UiThingCounter* CreateCounter(const ThingConfigPtr& kind);

  Ref<ThingsPattern> pattern_;
  std::map<const ThingConfig*, Ref<UiThingCounter>> counters_;
};

}  // namespace by
