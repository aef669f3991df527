/*
 * After the frame's updates, the stack's world position is rebuilt from its parent's position, the
 * height remembered at the start and the main camera's heading.
 */
#include "player/carried_stack_placement.h"

#include "platform/core/registry.h"
#include "platform/render/data/camera.h"

namespace by {

BY_COMPONENT(CarriedStackPlacement);

// The camera's pitch does not matter: forward (0, -0.8, 0.6) flattens to (0, 0, 0.6), becomes (0,
// 0, 1), and with distance 0.45 puts the stack 0.45 along +z.
Vec3 CarriedStackPlacement::Place(Vec3 character, float height, Vec3 cameraForward, float distance) {
  Vec3 away(cameraForward.x, 0, cameraForward.z);
  float length = glm::length(away);
  away = length > 1e-5f ? away / length : Vec3(0);  // straight down: no side is nearer the camera
  return character + Vec3(0, height, 0) + away * distance;
}

// Read once, before LateUpdate starts overwriting the position.
void CarriedStackPlacement::Start() { height_ = transform().localPosition().y; }

void CarriedStackPlacement::LateUpdate() {
  Transform* character = transform().parent();
  Camera* camera = Camera::main();
  if (!character || !camera) return;
  transform().SetPosition(Place(character->position(), height_, camera->transform().forward(), distance));
}

}  // namespace by
