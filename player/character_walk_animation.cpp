/*
 * Each LateUpdate reads the mover's velocity and ground contact, advances the stride phase and
 * writes all three values to the animator.
 */
#include "player/character_walk_animation.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"

namespace by {

void CharacterWalkAnimation::Awake() {
  mover_ = GetComponent<CharacterController>();
  if (!animator) animator = GetComponentInChildren<Animator>(true);
}

void CharacterWalkAnimation::LateUpdate() {
  Animator* a = animator.get();
  CharacterController* mover = mover_.get();
  if (!a || !mover) return;
  Vec3 velocity = mover->velocity();
  // In the air, or with no stride length to divide by, the phase holds its value. With a stride of
  // 1.4, walking at 2.8 for 0.25 s covers 0.7 and advances the cycle by 0.5.
  if (mover->isGrounded() && strideLength > 0)
    cycle_ = Repeat(cycle_ + glm::length(Flat(velocity)) * Time::deltaTime() / strideLength, 1.0f);
  a->SetFloat(kSpeed, glm::length(velocity));
  a->SetBool(kGrounded, mover->isGrounded());
  a->SetFloat(kWalkCycle, cycle_);
}

BY_COMPONENT(CharacterWalkAnimation);

}  // namespace by
