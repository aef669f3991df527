/*
 * Waits out a particle effect in a coroutine and then pushes it to ObjectsPool.
 */
#include "core/objects_pool_helper.h"

#include "core/objects_pool.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"

namespace by {
namespace {

// Both objects are held as Refs: if either is destroyed the waiting ends, and only an effect that
// still exists is pushed.
Routine Watch(Ref<GameObject> effect, Ref<ParticleSystem> system) {
  co_await WaitSeconds(system->duration);
  while (effect && system && system->IsAlive(true)) co_await NextFrame();
  if (effect) ObjectsPool::Push(effect.get());
}

}  // namespace

void ObjectsPoolHelper::AutoPushToPoolParticle(GameObject* effect) {
  if (!effect) {
    Log::Error("Can't overwatch null object!");
    return;
  }
  auto* system = effect->GetComponent<ParticleSystem>();
  if (!system) {
    Log::Error("Can't overwatch non particle object!");
    return;
  }
  // The pool runs the coroutine, so the watch is not tied to the effect being watched.
  ObjectsPool& pool = ObjectsPool::Instance();
  pool.StartCoroutine(Watch(effect, system));
}

void ObjectsPoolHelper::AutoPushToPoolParticle(ParticleSystem* effect) {
  AutoPushToPoolParticle(effect ? &effect->gameObject() : nullptr);
}

}  // namespace by
