/*
 * Measures the line from anchor to camera on waking, then tweens the camera's local position to
 * that direction times a requested distance. The measured distance stays as the default that a
 * reset returns to.
 */
#include "worldmap/camera_cutscenes_zoom_behaviour.h"

#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace by {

void CameraCutscenesZoomBehaviour::Awake() {
  if (!cameraTransform || !anchorTransform) return;
  Vec3 offset = cameraTransform->transform().position() - anchorTransform->transform().position();
  defaultOffset = destinationOffset = glm::length(offset);
  // When both objects coincide, the preset direction stays and nothing is divided by zero.
  if (defaultOffset > 0) direction = offset / defaultOffset;
}

void CameraCutscenesZoomBehaviour::SetDestinationOffset(float value, float) {
  destinationOffset = value;
  if (!cameraTransform) return;
  Transform& t = cameraTransform->transform();
  // An older move still running would pull against the new one.
  Tweens::Get().Kill(TweenTarget(t));
  Tween::LocalMove(t, direction * value, zoomArriwingTime);
}

void CameraCutscenesZoomBehaviour::ResetDestinationOffset(float time) { SetDestinationOffset(defaultOffset, time); }

BY_COMPONENT(CameraCutscenesZoomBehaviour);

}  // namespace by
