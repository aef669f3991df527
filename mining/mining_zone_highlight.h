#pragma once
// Shows which zone the character would mine: the zone whose trigger it stands in (the one its mining unit
// picked) gets a rim, which goes when the character leaves it or the zone is spent.
#include "platform/core/behaviour.h"

namespace by {

class IMiningZone;
class MiningUnit;
class Outline;

class MiningZoneHighlight : public Behaviour {
 public:
  Vec4 outlineColor{1, 0.92f, 0.45f, 1};
  float outlineWidth = 3;

  template <class D> static void Describe(D& d) {
    d("outlineColor", &MiningZoneHighlight::outlineColor);
    d("outlineWidth", &MiningZoneHighlight::outlineWidth);
  }

  // The rim now shown, or none.
  Outline* Shown() const { return shown_.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(IMiningZone* zone);

  MiningUnit* unit_ = nullptr;
  Ref<Outline> shown_;
};

}  // namespace by
