#pragma once
// The finish: the first racer in wins and ends the race; after it the racers stand on the pedestals.
#include <vector>

#include "platform/core/behaviour.h"

namespace by {

class CharacterController;

class BridgeRaceFinishZone : public Behaviour {
 public:
  std::vector<Ref<GameObject>> victoryPedestals;  // place 0 first
  Ref<GameObject> finishCamera;

  template <class D> static void Describe(D& d) {
    d("victoryPedestals", &BridgeRaceFinishZone::victoryPedestals);
    d("finishCamera", &BridgeRaceFinishZone::finishCamera);
  }

  bool IsPlayerWin() const { return isPlayerWin_; }
  CharacterController* VictoriousController() const { return victorious_.get(); }
  // Where bots run: pedestal 0, or the zone itself.
  Transform& DestinationTransform() const;
  // Stands the racer on the pedestal of its place, collider off, and cheers.
  void PlaceOnPedestal(GameObject& racer, int place);

 protected:
  void OnTriggerEnter(Collider* other) override;

 private:
  Ref<CharacterController> victorious_;
  bool isPlayerWin_ = true;
};

}  // namespace by
