/*
 * Routes sound events to the controller of their channel and answers what is playing. Play, Stop
 * and Reset go through ChannelOf, which initialises on demand, so they also work before Awake. The
 * two queries create nothing and report false until initialisation has run.
 */
#include "sound/sound_event_receiver.h"

#include "sound/audio_controller.h"
#include "sound/channel_controller.h"

namespace by {

BY_COMPONENT(SoundEventReceiver);

// Both are defined here because the header only declares ChannelController, and unique_ptr needs
// the complete type to delete it.
SoundEventReceiver::SoundEventReceiver() = default;
SoundEventReceiver::~SoundEventReceiver() = default;

void SoundEventReceiver::Awake() { Init(); }

void SoundEventReceiver::Init() {
  // Awake and ChannelOf both call this; the flag keeps a later call from replacing the controllers
  // and losing their locks and counters.
  if (inited_) return;
  inited_ = true;
  AudioSource* source = defaultChannelAudioSource ? defaultChannelAudioSource.get() : AddSource();
  defaultChannelAudioSource = source;
  defaultChannel_ = std::make_unique<ChannelController>(*this, *source);
  // Entries lacking a channel or a source are skipped; for a channel listed twice the later source
  // wins.
  for (const ChannelAudioSource& entry : channelAudioSources)
    if (entry.SoundChannel && entry.AudioSource)
      channels_[entry.SoundChannel.get()] = std::make_unique<ChannelController>(*this, *entry.AudioSource);
}

AudioSource* SoundEventReceiver::AddSource() {
  auto* source = gameObject().AddComponent<AudioSource>();
  source->output = AudioController::SoundGlobalConfig().SfxAudioMixerGroup;
  return source;
}

SoundEventReceiver::ChannelController& SoundEventReceiver::ChannelOf(const SoundEventConfig& soundEvent) {
  Init();
  if (!soundEvent.SoundChannel) return *defaultChannel_;
  // Looking up an unknown channel inserts an empty pointer, which the next line fills with a
  // controller on a newly added source.
  auto& channel = channels_[soundEvent.SoundChannel.get()];
  if (!channel) channel = std::make_unique<ChannelController>(*this, *AddSource());
  return *channel;
}

void SoundEventReceiver::Play(const std::shared_ptr<Asset>& soundEvent) {
  Play(std::dynamic_pointer_cast<SoundEventConfig>(soundEvent));
}

void SoundEventReceiver::Play(const SoundEventPtr& soundEvent) {
  if (soundEvent) ChannelOf(*soundEvent).Play(soundEvent);
}

void SoundEventReceiver::Stop(const SoundEventPtr& soundEvent) {
  if (soundEvent) ChannelOf(*soundEvent).Stop(soundEvent);
}

void SoundEventReceiver::Reset(const SoundEventPtr& soundEvent) {
  if (soundEvent) ChannelOf(*soundEvent).Reset(*soundEvent);
}

// Asks who owns a channel, not what is heard: once Stop has released the channel this is false,
// even while the ending plays.
bool SoundEventReceiver::IsPlay(const SoundEventPtr& soundEvent) const {
  if (!soundEvent || !defaultChannel_) return false;
  if (defaultChannel_->activeSoundEvent() == soundEvent.get()) return true;
  for (const auto& [channel, controller] : channels_)
    if (controller->activeSoundEvent() == soundEvent.get()) return true;
  return false;
}

// Asks the sources, so an ending counts here although no event owns it. A one-shot on a source
// without a clip does not count.
bool SoundEventReceiver::IsPlaying() const {
  auto sounds = [](const ChannelController& c) {
    const AudioSource* source = c.AudioSource();
    return source && source->clip() && source->isPlaying();
  };
  if (defaultChannel_ && sounds(*defaultChannel_)) return true;
  for (const auto& [channel, controller] : channels_)
    if (sounds(*controller)) return true;
  return false;
}

}  // namespace by
