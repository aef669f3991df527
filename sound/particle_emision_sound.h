#pragma once
// A sound that lasts while a particle effect emits: its event starts when emission turns on and stops
// (playing its ending) when emission turns off or the component is disabled.
#include "platform/anim/particles.h"
#include "platform/core/behaviour.h"
#include "sound/sound_event_receiver.h"

namespace by {

class ParticleEmisionSound : public Behaviour {
 public:
  Ref<SoundEventReceiver> soundEventReceiver;
  SoundEventPtr emittingSound;

  template <class D> static void Describe(D& d) {
    d("soundEventReceiver", &ParticleEmisionSound::soundEventReceiver);
    d("emittingSound", &ParticleEmisionSound::emittingSound);
  }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void SetPlaying(bool playing);

  ParticleSystem* particle_ = nullptr;
  bool isEmittingSoundPlaying_ = false;
};

}  // namespace by
