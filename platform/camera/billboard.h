#pragma once
// Turns its object to face the main camera once the rig has posed it (world-space labels, icons).
#include "platform/core/behaviour.h"

namespace by {

class Billboard : public Behaviour {
 public:
  bool uprightOnly = false;  // turn about the vertical axis only

  template <class D> static void Describe(D& d) { d("uprightOnly", &Billboard::uprightOnly); }
  void FaceCamera(Vec3 cameraPosition, Quat cameraRotation);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
