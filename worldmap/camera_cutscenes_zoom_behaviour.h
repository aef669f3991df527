#pragma once
// Moves a camera along its line to an anchor for cut-scenes: timelines and interface controls of a scene
// set a distance, and the camera travels there in zoomArriwingTime.
#include "platform/core/behaviour.h"

namespace by {

class CameraCutscenesZoomBehaviour : public Behaviour {
 public:
  Ref<GameObject> cameraTransform;
  Ref<GameObject> anchorTransform;
  float zoomArriwingTime = 0.5f;

  template <class D> static void Describe(D& d) {
    d("cameraTransform", &CameraCutscenesZoomBehaviour::cameraTransform);
    d("anchorTransform", &CameraCutscenesZoomBehaviour::anchorTransform);
    d("zoomArriwingTime", &CameraCutscenesZoomBehaviour::zoomArriwingTime);
  }

  // The time argument is taken for callers' sake; the travel always lasts zoomArriwingTime.
  void SetDestinationOffset(float value, float time);
  void ResetDestinationOffset(float time);
  float DestinationOffset() const { return destinationOffset; }
  float DefaultOffset() const { return defaultOffset; }

 protected:
  void Awake() override;

 private:
  Vec3 direction{0, 0, -1};
  float defaultOffset = 0;
  float destinationOffset = 0;
};

}  // namespace by
