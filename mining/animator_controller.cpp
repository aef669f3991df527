/*
 * Feeds the character's speed to the active animator after each frame's updates and switches that
 * animator between the single and the mounted one. A switch moves the single figure to its new
 * parent, then passes the chosen animator to the mining and attacking visuals, so that their
 * triggers reach the figure in use.
 */
#include "mining/animator_controller.h"

#include "mining/attacking_unit_visual.h"
#include "mining/mining_unit_visual.h"
#include "platform/core/registry.h"
#include "platform/physics/character_controller.h"

namespace by {

BY_COMPONENT(AnimatorController);

void AnimatorController::Awake() {
  characterController_ = GetComponent<CharacterController>();
  if (!animator) SetMountedState(false);
}

void AnimatorController::LateUpdate() {
  if (animator && characterController_) animator->SetFloat(ANIM_KEY_MOVE, glm::length(characterController_->velocity()));
}

void AnimatorController::SetMountedState(bool isMounted) {
  // Without mounting there is nothing to reseat, and the visuals keep the animators they have.
  if (!workAsMounted) {
    animator = singleAnimator;
    return;
  }
  if (isMounted) {
    animator = mountedAnimator;
    if (mountedAnimator) mountedAnimator->gameObject().SetActive(false);
    Seat(anchor ? &anchor->transform() : nullptr, false);
    if (mountedAnimator) mountedAnimator->gameObject().SetActive(true);
  } else {
    animator = singleAnimator;
    if (mountedAnimator) mountedAnimator->gameObject().SetActive(false);
    Seat(&transform(), true);
    if (singleAnimator) singleAnimator->gameObject().SetActive(true);
  }
  HandOut();
}

// Does nothing without a figure or a seat, so a missing anchor leaves the figure under its present
// parent.
void AnimatorController::Seat(Transform* seat, bool resetRotation) {
  if (!singleAnimator || !seat) return;
  Transform& figure = singleAnimator->transform();
  figure.SetParent(seat, true);
  figure.SetLocalPosition(Vec3(0));
  if (resetRotation) figure.SetLocalRotation(kIdentity);
}

void AnimatorController::HandOut() {
  if (auto* mining = GetComponent<MiningUnitVisual>()) mining->ChangeAnimator(animator.get());
  if (auto* attacking = GetComponent<AttackingUnitVisual>()) attacking->ChangeAnimator(animator.get());
}

}  // namespace by
