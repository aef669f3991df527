#pragma once
// A tester's tool in a race: the key C hands the controls to the next racer in the list (round to the
// first), and the camera follows and looks at that racer.
#include <vector>

#include "platform/core/behaviour.h"

namespace by {

class PlayerMovement;
class VirtualCamera;

class BridgeDebugHelper : public Behaviour {
 public:
  Ref<VirtualCamera> virtualCamera;
  std::vector<Ref<PlayerMovement>> movements;

  template <class D> static void Describe(D& d) {
    d("virtualCamera", &BridgeDebugHelper::virtualCamera);
    d("movements", &BridgeDebugHelper::movements);
  }

  int ControlledIndex() const { return index_; }

 protected:
  void Update() override;

 private:
  void HandTo(int index);

  int index_ = 0;
};

}  // namespace by
