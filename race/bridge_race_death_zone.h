#pragma once
// The water or void under the islands. The player who falls in starts the level again (through the
// restart panel when the level has one); a bot that falls in leaves the race, and the slots of its colour
// on every island turn into the player's colour.
#include "platform/core/behaviour.h"

namespace by {

class GroundItemController;
class VirtualCamera;

class BridgeRaceDeathZone : public Behaviour {
 public:
  Ref<VirtualCamera> virtualCamera;  // stops following a falling player
  Ref<GameObject> restartPanel;      // its button restarts the level; unset: the level restarts at once
  Ref<GameObject> deathCommentPanel;  // shown when a bot falls

  template <class D> static void Describe(D& d) {
    d("virtualCamera", &BridgeRaceDeathZone::virtualCamera);
    d("restartPanel", &BridgeRaceDeathZone::restartPanel);
    d("deathCommentPanel", &BridgeRaceDeathZone::deathCommentPanel);
  }

 protected:
  void Awake() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  void PlayerFell();
  void BotFell(GameObject& bot);

  Ref<GroundItemController> groundItems_;
  bool playerFell_ = false;
};

}  // namespace by
