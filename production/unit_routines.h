#pragma once
// The routines a building runs for the units standing in one of its triggers: one per unit, so a unit
// leaving stops only its own hand-over.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "things/back_pack_controller.h"

namespace by {

class UnitRoutines {
 public:
  // Stops the unit's running routine, if any, and starts `routine` for it on `owner`.
  void Restart(Behaviour& owner, const Ref<BackPackController>& unit, Routine routine);
  // Stops and forgets the unit's routine; `stopped` runs for it when it had one.
  void Stop(Behaviour& owner, const BackPackController* unit,
            const std::function<void(BackPackController&)>& stopped = nullptr);
  void StopAll(Behaviour& owner, const std::function<void(BackPackController&)>& stopped = nullptr);
  bool empty() const { return units_.empty(); }

 private:
  struct Entry {
    Ref<BackPackController> unit;
    RoutineHandle routine;
  };
  std::vector<Entry> units_;
};

}  // namespace by
