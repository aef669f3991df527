#pragma once
// One channel of a sound player: its source, the event that owns it, its lock times and sequence
// counters. The event sequence (one-shots, start clip, then loop) runs on the owning sound player.
#include <map>

#include "platform/audio/data/audio_source.h"
#include "platform/core/routine.h"
#include "sound/sound_event_config.h"
#include "sound/sound_event_receiver.h"

namespace by {

class SoundEventReceiver::ChannelController {
 public:
  ChannelController(SoundEventReceiver& receiver, AudioSource& source) : receiver_(receiver), source_(&source) {}

  // None once the source went away (a scene's source on another object): the channel is then silent.
  by::AudioSource* AudioSource() const { return source_.get(); }
  const SoundEventConfig* activeSoundEvent() const { return activeSoundEvent_.get(); }

  void Play(const SoundEventPtr& soundEvent);
  void Stop(const SoundEventPtr& soundEvent);
  void Reset(const SoundEventConfig& soundEvent);

 private:
  Routine Sequence(SoundEventPtr soundEvent);
  // Sets the clip chosen from `set` on the source and starts it; false when none was chosen.
  bool PlayOnSource(const ClipSet& set, bool looping);
  ClipRef Choose(const ClipSet& set);

  SoundEventReceiver& receiver_;
  Ref<by::AudioSource> source_;
  std::map<const SoundEventConfig*, double> lockTimes_;  // real time before which the event is ignored
  std::map<const ClipSet*, int> sequenceCounters_;
  SoundEventPtr activeSoundEvent_;
  RoutineHandle sequence_;
};

}  // namespace by
