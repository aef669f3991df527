/*
 * Keeps a list of unit and routine pairs in which starting a routine for a unit first ends the one
 * it had.
 */
#include "production/unit_routines.h"

#include <algorithm>

namespace by {

void UnitRoutines::Restart(Behaviour& owner, const Ref<BackPackController>& unit, Routine routine) {
  Stop(owner, unit.get());
  std::erase_if(units_, [](const Entry& e) { return !e.unit; });
  RoutineHandle handle = owner.StartCoroutine(std::move(routine));
  units_.push_back({unit, handle});
}

void UnitRoutines::Stop(Behaviour& owner, const BackPackController* unit,
                        const std::function<void(BackPackController&)>& stopped) {
  auto it = std::find_if(units_.begin(), units_.end(), [&](const Entry& e) { return e.unit.get() == unit; });
  if (it == units_.end()) return;
  // The entry leaves the list before its callback runs, so `stopped` may start or stop routines
  // here without upsetting an iterator in use.
  Entry entry = std::move(*it);
  units_.erase(it);
  owner.StopCoroutine(entry.routine);
  if (stopped && entry.unit) stopped(*entry.unit);
}

void UnitRoutines::StopAll(Behaviour& owner, const std::function<void(BackPackController&)>& stopped) {
  // The list is checked afresh on each pass, so an entry added by a callback is stopped too.
  while (!units_.empty()) {
    Entry entry = std::move(units_.back());
    units_.pop_back();
    owner.StopCoroutine(entry.routine);
    if (stopped && entry.unit) stopped(*entry.unit);
  }
}

}  // namespace by
