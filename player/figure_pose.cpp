#include "player/figure_pose.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/registry.h"
#include "player/character_walk_animation.h"

namespace by {

BY_COMPONENT(FigurePose);

namespace {

constexpr float kArmDown = -40;   // forwards and down, at the block
constexpr float kArmUp = -160;    // over the head
constexpr float kWindUp = 0.7f;   // share of a blow spent raising the arm

void Turn(const Ref<GameObject>& limb, float degrees) {
  if (limb) limb->transform().SetLocalEulerAngles(Vec3(degrees, 0, 0));
}

}  // namespace

float FigurePose::BlowAngle(float phase) {
  float p = Repeat(phase, 1.0f);
  if (p < kWindUp) {
    float t = p / kWindUp;
    return Lerp(kArmDown, kArmUp, t * t * (3 - 2 * t));
  }
  return Lerp(kArmUp, kArmDown, (p - kWindUp) / (1 - kWindUp));
}

void FigurePose::LateUpdate() {
  Animator* a = animator.get();
  if (!a) return;
  float speed = a->GetFloat(CharacterWalkAnimation::kSpeed);
  float amount = fullSwingSpeed > 0 ? std::clamp(speed / fullSwingSpeed, 0.0f, 1.0f) : 0;
  float swing = walkSwing * amount * std::sin(2 * 3.14159265f * a->GetFloat(CharacterWalkAnimation::kWalkCycle));
  Turn(leftLeg, swing);
  Turn(rightLeg, -swing);
  Turn(leftArm, -swing);
  if (a->IsInState(kMineState)) {
    Turn(rightArm, BlowAngle(a->normalizedTime()));
  } else if (a->IsInState(kAttackState)) {
    // One blow over the state, without the wind-up's slow start.
    Turn(rightArm, BlowAngle(kWindUp + (1 - kWindUp) * std::min(a->normalizedTime(), 1.0f)));
  } else {
    Turn(rightArm, swing);
  }
}

}  // namespace by
