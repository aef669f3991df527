#pragma once
// The start-up scene's behaviour: waits for the publisher SDK, lets the services read the remote record,
// then loads the player's current level.
#include "platform/core/behaviour.h"

namespace by {

class GameStarter : public Behaviour {
 public:
  void Start() override;

 private:
  Routine Starting();
};

}  // namespace by
