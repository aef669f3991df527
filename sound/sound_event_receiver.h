#pragma once
// The sound player: gameplay and interface code raise sound events on it and it plays them, one audio
// source per channel. A channel plays one event at a time (a new one cuts the last), remembers the lock
// times set on it and where each Sequence set of clips stands.
#include <map>
#include <memory>
#include <vector>

#include "core/sound_event_player.h"
#include "platform/audio/data/audio_source.h"
#include "platform/core/behaviour.h"
#include "sound/sound_event_config.h"

namespace by {

struct ChannelAudioSource {
  SoundChannelPtr SoundChannel;
  Ref<by::AudioSource> AudioSource;
  template <class D> static void Describe(D& d) {
    d("SoundChannel", &ChannelAudioSource::SoundChannel);
    d("AudioSource", &ChannelAudioSource::AudioSource);
  }
};

class SoundEventReceiver : public Behaviour, public ISoundEventPlayer {
 public:
  // Unset: a source is added to the object at initialisation, sending to the global effects group.
  Ref<AudioSource> defaultChannelAudioSource;
  std::vector<ChannelAudioSource> channelAudioSources;  // keep their own outputs

  template <class D> static void Describe(D& d) {
    d("defaultChannelAudioSource", &SoundEventReceiver::defaultChannelAudioSource);
    d("channelAudioSources", &SoundEventReceiver::channelAudioSources);
  }

  SoundEventReceiver();
  ~SoundEventReceiver() override;

  // Any asset that is not a sound event plays nothing.
  void Play(const std::shared_ptr<Asset>& soundEvent) override;
  void Play(const SoundEventPtr& soundEvent);
  // Plays the event's ending, when it owns its channel now.
  void Stop(const SoundEventPtr& soundEvent);
  // The event's Sequence sets start again at their first clip.
  void Reset(const SoundEventPtr& soundEvent);
  bool IsPlay(const SoundEventPtr& soundEvent) const;
  bool IsPlaying() const;

  class ChannelController;

 protected:
  void Awake() override;

 private:
  void Init();
  ChannelController& ChannelOf(const SoundEventConfig& soundEvent);
  AudioSource* AddSource();

  std::unique_ptr<ChannelController> defaultChannel_;
  std::map<const SoundChannelConfig*, std::unique_ptr<ChannelController>> channels_;
  bool inited_ = false;
};

}  // namespace by
