/*
 * Walks the pig in a straight line over the ground plane and reports its arrival once per request.
 * Arm sets the state, the destination and the pending notice; Update then steps towards the goal
 * each frame, but looks at the destination again only once per navmeshDelay. Idle and Chill make
 * Update return at once, so setting either of them stops a walk.
 */
#include "aspects/pig_animal.h"

#include <glm/geometric.hpp>

#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

BY_COMPONENT(PigAnimal);

void PigAnimal::SetPigState(PigState state) {
  // Asking for the current state again does nothing, so the Chill trigger is not fired twice.
  if (state == pigState) return;
  if (state == PigState::Chill && selfAnimator) selfAnimator->SetTrigger("Chill");
  if (state == PigState::Idle && selfAnimator) selfAnimator->SetBool("IsMoving", false);
  pigState = state;
}

void PigAnimal::AskArriwePlayer(Transform& target) { Arm(PigState::MoveToPlayer, target); }

void PigAnimal::AskReturnHome(Transform& home) { Arm(PigState::ReturnToDirt, home); }

void PigAnimal::Arm(PigState state, Transform& destination) {
  // The state comes first, because HeadFor reads it to decide whether to stop short.
  SetPigState(state);
  destinationTarget = &destination.gameObject();
  nextCheck = navmeshDelay;
  notifyOnArriwe = true;
  HeadFor(destination.position());
}

// With an offset of 0.5, a player 5 units away gives a goal 4.5 units along the line.
void PigAnimal::HeadFor(Vec3 to) {
  const Vec3 d = to - transform().position();
  // To the player: stop a little short of it; home: right on it.
  goal =
      pigState == PigState::MoveToPlayer && glm::length(d) > offsetRadius ? to - glm::normalize(d) * offsetRadius : to;
}

float PigAnimal::SqrDistanceTo(Vec3 point) const {
  const Vec3 d = point - transform().position();
  return d.x * d.x + d.z * d.z;
}

void PigAnimal::Update() {
  if (pigState != PigState::MoveToPlayer && pigState != PigState::ReturnToDirt) return;
  const float dt = Time::deltaTime();
  Vec3 step = goal - transform().position();
  step.y = 0;
  const float left = glm::length(step);
  // The threshold also keeps the division and the normalizing below away from zero.
  const bool moving = left > 0.01f;
  if (moving) {
    // The cap at 1 prevents overshooting: at speed 3 and a frame of 0.1 s the pace is 0.3, but
    // with 0.2 left the pig moves 0.2.
    transform().SetPosition(transform().position() + step * std::min(1.0f, speed * dt / left));
    transform().SetRotation(LookRotation(glm::normalize(step)));
  }
  if (selfAnimator) selfAnimator->SetBool("Moving", moving);
  nextCheck -= dt;
  if (nextCheck > 0 || !destinationTarget) return;
  nextCheck = navmeshDelay;
  const Vec3 target = destinationTarget->transform().position();
  if (pigState == PigState::MoveToPlayer) {
    // Within 2 units by default the goal stays put, so small moves of the player do not make the
    // pig shuffle.
    if (SqrDistanceTo(target) > sqrDistanceToIgnore) HeadFor(target);
    if (notifyOnArriwe && SqrDistanceTo(target) < sqrDistanceToShowAds) {
      // Cleared before the event, so a listener that starts a new walk keeps the flag that Arm
      // sets.
      notifyOnArriwe = false;
      OnArriveTarget.SafeInvoke();
    }
    return;
  }
  HeadFor(target);
  if (notifyOnArriwe && SqrDistanceTo(target) < 0.2f) {
    notifyOnArriwe = false;
    OnArriveTarget.SafeInvoke();
  }
}

}  // namespace by
