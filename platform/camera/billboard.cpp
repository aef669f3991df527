#include "platform/camera/billboard.h"

#include "platform/camera/camera_rig.h"
#include "platform/core/registry.h"

namespace by {

void Billboard::FaceCamera(Vec3 cameraPosition, Quat cameraRotation) {
  if (!uprightOnly) {
    // Parallel to the view plane, so labels read the same across the screen.
    transform().SetRotation(cameraRotation);
    return;
  }
  Vec3 away = Flat(transform().position() - cameraPosition);
  if (SqrMagnitude(away) > 1e-8f) transform().SetRotation(LookRotation(away));
}

void Billboard::OnEnable() { CameraRig::Get().Track(this, true); }
void Billboard::OnDisable() { CameraRig::Get().Track(this, false); }

BY_COMPONENT(Billboard);

}  // namespace by
