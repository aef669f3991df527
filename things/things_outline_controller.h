#pragma once
// Outlines the carried things of kinds that ask for one, on a unit with a backpack. The outline is a
// component on the thing's visual that the renderer draws; `baseOutline` gives its colour and width.
#include "core/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "things/thing.h"

namespace by {

class BackPackController;
class Outline;

class ThingsOutlineController : public Behaviour {
 public:
  Ref<Outline> baseOutline;
  float delayToDestroyOutline = 0.2f;  // real seconds an outline outlasts its thing's leaving

  template <class D> static void Describe(D& d) {
    d("baseOutline", &ThingsOutlineController::baseOutline);
    d("delayToDestroyOutline", &ThingsOutlineController::delayToDestroyOutline);
  }

  void Start() override;

 private:
  static bool Qualifies(const Thing& thing);
  void AddOutline(const ThingPtr& thing);
  // Keeps to the visual the thing had when it left: a pooled copy must not carry the outline to its next
  // thing.
  Routine RemoveOutline(ThingPtr thing, Ref<GameObject> visual);
  void OnChangeInGameState(GameState state);

  Ref<BackPackController> backpack_;
  Subscription stateSubscription_;
};

}  // namespace by
