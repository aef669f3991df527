#pragma once
// Gives a spawned effect back to the pool once its particles have died out.
#include "platform/core/game_object.h"

namespace by {

class ParticleSystem;

namespace ObjectsPoolHelper {
void AutoPushToPoolParticle(GameObject* effect);
void AutoPushToPoolParticle(ParticleSystem* effect);
}  // namespace ObjectsPoolHelper

}  // namespace by
