/*
 * Compares the particle system's emission with a remembered flag in each late update and calls the
 * sound player only when the two differ.
 */
#include "sound/particle_emision_sound.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(ParticleEmisionSound);

void ParticleEmisionSound::Awake() { particle_ = GetComponent<ParticleSystem>(); }

void ParticleEmisionSound::LateUpdate() {
  // A missing particle system counts as not emitting.
  const bool emitting = particle_ && particle_->isEmitting();
  if (emitting != isEmittingSoundPlaying_) SetPlaying(emitting);
}

void ParticleEmisionSound::OnDisable() {
  if (isEmittingSoundPlaying_) SetPlaying(false);
}

void ParticleEmisionSound::SetPlaying(bool playing) {
  // Set before the receiver test, so without a receiver the change is not tried again each frame.
  isEmittingSoundPlaying_ = playing;
  if (!soundEventReceiver) return;
  if (playing)
    soundEventReceiver->Play(emittingSound);
  else
    soundEventReceiver->Stop(emittingSound);
}

}  // namespace by
