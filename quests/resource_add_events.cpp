/*
 * Reports an analytics step when a listed kind of thing arrives, and stops listening once all the
 * listed steps exist.
 */
#include "quests/resource_add_events.h"

#include <algorithm>

#include "quests/nuvoro_tutor_anal_helper.h"

namespace by {

void ResourceAddEvents::Listen(const std::vector<ResourceAddData>& entries, Event<const ThingConfigPtr&>& event,
                               const Object* owner) {
  // Only the address is kept, so the caller's list must stay alive and in place while this
  // listens.
  entries_ = &entries;
  if (AllStepsExist()) return;
  subscription_ = event.Subscribe(owner, [this](const ThingConfigPtr& kind) { OnArrived(kind); });
}

bool ResourceAddEvents::AllStepsExist() const {
  // An empty list counts as complete, so Listen then subscribes to nothing.
  return std::all_of(entries_->begin(), entries_->end(),
                     [](const ResourceAddData& e) { return NuvoroTutorAnalHelper::AlreadyHasStep(e.addEventName); });
}

// The first entry of the kind is its step.
void ResourceAddEvents::OnArrived(const ThingConfigPtr& kind) {
  auto entry =
      std::find_if(entries_->begin(), entries_->end(), [&](const ResourceAddData& e) { return e.Thing == kind; });
  if (entry == entries_->end() || !NuvoroTutorAnalHelper::TutorialStep(entry->addEventName)) return;
  if (AllStepsExist()) Stop();
}

}  // namespace by
