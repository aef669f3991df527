#pragma once
// The world-map button of building levels: shown once the player has reached the map, it opens the map
// for a visit and lights its alert when some biome area has filled past the claim window's threshold.
#include "platform/core/behaviour.h"

namespace by {

class MapButton : public Behaviour {
 public:
  static constexpr double kLongestAlertWait = 36000;  // seconds; a later alert waits for the next enabling

  Ref<GameObject> alertObject;
  Ref<GameObject> tutorialFinger;
  float fingerTime = 2;

  template <class D> static void Describe(D& d) {
    d("alertObject", &MapButton::alertObject);
    d("tutorialFinger", &MapButton::tutorialFinger);
    d("fingerTime", &MapButton::fingerTime);
  }
  template <class M> static void Methods(M& m) { m("LoadWorldMap", &MapButton::LoadWorldMap); }

  void LoadWorldMap();
  // Points at the button for fingerTime game seconds (the insufficient-funds help asks for it).
  void ShowFinger();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Routine AlertAfter(double seconds);
  Routine HideFingerAfter(float seconds);

  RoutineHandle alert_;
  RoutineHandle fingerHide_;
};

}  // namespace by
