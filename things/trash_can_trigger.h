#pragma once
// Empties the player's backpack while the character stands still in its trigger, faster and faster: each
// thing thrown flies into the can and is gone.
#include <vector>

#include "core/interface_ref.h"
#include "platform/core/behaviour.h"

namespace by {

class BackPackController;
class IThingSounds;
class ThingsPositionManager;

// The pause after the count-th thing taken in one visit: `pauses[i]` while the count is at most
// `counts[i]`, the last pause from the last count on. The trash merchant keeps the same pace.
float ThrowPause(const std::vector<float>& pauses, const std::vector<int>& counts, int count);
inline float FirstThrowPause(const std::vector<float>& pauses) { return pauses.empty() ? 0 : pauses.front(); }

class TrashCanTrigger : public Behaviour {
 public:
  static constexpr float kThrowSeconds = 0.5f;

  Ref<GameObject> targeTransform;  // where thrown things fly; the can itself when unset
  std::vector<float> thingsSpeedCoefficients{0.1f, 0.07f, 0.045f};  // pause after a throw, by stage
  std::vector<int> thingsCountAfterDestroyed{10, 18, 25};           // upper count of each stage
  Ref<BackPackController> backPackController;
  int droppedThingsCount = 0;  // during the current visit
  float currentDropSpeed = 0.1f;

  template <class D> static void Describe(D& d) {
    d("targeTransform", &TrashCanTrigger::targeTransform);
    d("thingsSpeedCoefficients", &TrashCanTrigger::thingsSpeedCoefficients);
    d("thingsCountAfterDestroyed", &TrashCanTrigger::thingsCountAfterDestroyed);
  }

  void Awake() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  Routine Throw();

  Ref<ThingsPositionManager> positionManager_;
  InterfaceRef<IThingSounds> soundsController_;
};

}  // namespace by
