/*
 * Registers RotationCameraSettings as an asset type, with the fields its Describe lists.
 */
#include "player/rotation_camera_settings.h"

namespace by {
BY_ASSET(RotationCameraSettings);
}  // namespace by
