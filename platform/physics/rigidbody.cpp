/*
 * Has the physics world mark the colliders at and below its object as stale on activation and
 * destruction, so that their moving state is looked up again.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace by {

BY_COMPONENT(Rigidbody);

void Rigidbody::OnOwnerActivation(bool active) {
  if (active) World::Get().Module<PhysicsWorld>().RefreshBodies(gameObject());
}

void Rigidbody::OnComponentDestroyed() {
  if (auto* w = World::Get().FindModule<PhysicsWorld>()) w->RefreshBodies(gameObject());
}

}  // namespace by
