#pragma once
// Which island a racer is on, and how many times it reached a new one. A change of the player's island
// makes the bots that lag behind it catch up; a bot's own change lets it calm down again.
#include "platform/core/behaviour.h"

namespace by {

class GroundItemZone;

class BridgeCharacterZoneIdentificator : public Behaviour {
 public:
  template <class D> static void Describe(D&) {}

  GroundItemZone* ActiveZone() const { return activeZone_.get(); }
  int ActiveZoneId() const { return activeZoneId_; }
  // Whether the zone changed.
  bool SetActiveZone(GroundItemZone* zone);

 private:
  Ref<GroundItemZone> activeZone_;
  int activeZoneId_ = 0;
};

}  // namespace by
