/*
 * Turns a pattern's remaining needs into a set of counters. Each refresh walks the estimated
 * counts, drops the counters no longer wanted, makes missing ones and updates their numbers. The
 * map from kind to counter carries the state between frames.
 */
#include "ui/ui_things_pattern_info_element.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "production/things_pattern.h"

namespace by {

BY_COMPONENT(UiThingsPatternInfoElement);

void UiThingsPatternInfoElement::SetPattern(ThingsPattern* pattern) {
  pattern_ = pattern;
  Refresh();
}

void UiThingsPatternInfoElement::Refresh() {
  if (pattern_) {
    const auto& allowed = pattern_->AllowToGrabThings;
    for (const auto& [kind, free] : pattern_->NodesEstimatedCount()) {
      // Without an allowed set, each kind with room is shown; a free count of 0 or less removes
      // its counter.
      bool shown = free > 0 && (!allowed || allowed->contains(kind.get()));
      auto found = counters_.find(kind.get());
      UiThingCounter* counter = found != counters_.end() ? found->second.get() : nullptr;
      if (!shown) {
        if (counter) World::Get().Destroy(&counter->gameObject());
        if (found != counters_.end()) counters_.erase(found);
        continue;
      }
      // The map can hold an empty reference for a kind, so the counter is made anew here.
      if (!counter) counter = CreateCounter(kind);
      if (counter) counter->SetCount(pattern_->GetPatternValueWithCoefficient(free, kind.get()));
    }
  }
  if (content) content->SetActive(!counters_.empty());
}

UiThingCounter* UiThingsPatternInfoElement::CreateCounter(const ThingConfigPtr& kind) {
  if (!thingCounter) return nullptr;
  Transform* parent = countersRoot ? &countersRoot->transform() : &transform();
  GameObject* made = Instantiate(thingCounter, parent);
  auto* counter = made ? made->GetComponentInChildren<UiThingCounter>(true) : nullptr;
  if (!counter) return nullptr;
  counter->SetThing(kind);
  counters_[kind.get()] = counter;
  return counter;
}

}  // namespace by
