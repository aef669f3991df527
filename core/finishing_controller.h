#pragma once
// The level's finish sequence: the camera rig cuts to the finish camera, and the finish panel follows
// after a delay of game time.
#include "platform/camera/virtual_camera.h"
#include "platform/core/behaviour.h"

namespace by {

class FinishingController : public Behaviour {
 public:
  static constexpr int kFinishCameraPriority = 100;

  Ref<VirtualCamera> finishCamera;
  float finishBoardDelay = 2;  // game seconds

  template <class D> static void Describe(D& d) {
    d("finishCamera", &FinishingController::finishCamera);
    d("finishBoardDelay", &FinishingController::finishBoardDelay);
  }

  void StartFinish();

 private:
  Routine ShowFinishBoard();
};

}  // namespace by
