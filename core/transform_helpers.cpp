/*
 * Turns a transform by one capped step a frame, in a coroutine.
 */
#include "core/transform_helpers.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace by::TransformHelpers {

Routine RotateToDirection(Transform& transform, Vec3 direction, float speed) {
  Ref<GameObject> owner(&transform.gameObject());
  Quat target = LookRotation(direction, kUp);
  // The object may be destroyed during a wait, so its reference is tested before the transform is
  // touched again.
  while (owner && Angle(direction, transform.forward()) > 1.0f) {
    transform.SetRotation(RotateTowards(transform.rotation(), target, speed * Time::deltaTime()));
    co_await NextFrame();
  }
}

}  // namespace by::TransformHelpers
