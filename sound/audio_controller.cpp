/*
 * Plays the music across scenes and keeps the mixer volumes in step with the settings. Initialize
 * finds or makes the player held by TheInstance; Awake registers the mixer groups and starts the
 * default music, and Start applies the volumes. Two volumes act on the music: fades move the
 * AudioSource's own, while the settings move the mixer's, so neither overwrites the other.
 */
#include "sound/audio_controller.h"

#include <algorithm>

#include "core/game.h"
#include "core/player_data.h"
#include "platform/audio/data/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "sound/audio_extensions.h"

namespace by {

BY_COMPONENT(AudioController);

namespace {
Ref<AudioController>& TheInstance() {
  static Ref<AudioController> instance;
  return instance;
}
}  // namespace

void AudioController::Initialize() {
  if (TheInstance()) return;
  if (auto* found = FindObjectOfType<AudioController>(true)) {
    TheInstance() = found;
    return;
  }
  auto resource = Resources::LoadTemplate(kResource);
  if (!resource) return Log::Error("AudioController is missing: the game plays without music");
  GameObject* go = Instantiate(resource);
  TheInstance() = go->GetComponentInChildren<AudioController>(true);
}

AudioController* AudioController::Instance() {
  Initialize();
  return TheInstance().get();
}

AudioController* AudioController::Existing() { return TheInstance().get(); }

const SoundGlobalConfig& AudioController::SoundGlobalConfig() {
  // Loaded once and kept for the run, built-in defaults included, so a missing resource is logged
  // once. The by:: is needed because inside the class the bare name means this method.
  static std::shared_ptr<by::SoundGlobalConfig> config = [] {
    auto loaded = Resources::Load<by::SoundGlobalConfig>(by::SoundGlobalConfig::kResource);
    if (!loaded) Log::Error("SoundGlobalConfig is missing: sounds play on built-in defaults");
    return loaded ? loaded : std::make_shared<by::SoundGlobalConfig>();
  }();
  return *config;
}

void AudioController::Awake() {
  if (!TheInstance()) TheInstance() = this;
  audioSource_ = GetComponent<AudioSource>();
  if (!audioSource_) audioSource_ = gameObject().AddComponent<AudioSource>();
  for (const AudioMixerGroupEntry& g : audioMixer) AudioMixer::Main().AddGroup(g.group, g.exposedVolume);
  World::Get().DontDestroyOnLoad(&gameObject());
  if (Game::initialized())
    settingsSubscription_ =
        Game::PlayerData().GameSettings().OnMusicSettingsChanged.Subscribe(this, [this] { UpdateVolumes(); });
  SetNewMusic(nullptr);
}

void AudioController::Start() { UpdateVolumes(); }

void AudioController::OnDestroy() {
  // A second player going away must not clear the reference to the first.
  if (TheInstance() == this) TheInstance().reset();
}

void AudioController::UpdateVolumes() {
  const auto& config = SoundGlobalConfig();
  // The settings of the services now running: the controller outlives scenes, and tests start the
  // services again under it.
  const GameSettings* settings = Game::initialized() ? &Game::PlayerData().GameSettings() : nullptr;
  // Without running services both switches count as on.
  const bool music = !settings || settings->IsMusicEnabled();
  const bool sfx = !settings || settings->IsSFXEnabled();
  SetMusicVolume(music ? config.MusicVolume : 0);
  SetSfxVolume(sfx ? config.SfxVolume : 0);
  // Read back, so the trace shows what the mixer holds and not what was asked for.
  float musicDb = 0, sfxDb = 0;
  AudioMixer::Main().GetFloat(kMusicVolume, musicDb);
  AudioMixer::Main().GetFloat(kSfxVolume, sfxDb);
  Trace::Event("audio_volumes", {{kMusicVolume, musicDb}, {kSfxVolume, sfxDb}});
}

void AudioController::SetMusicVolume(float value) { AudioExtensions::SetVolume(AudioMixer::Main(), kMusicVolume, value); }
void AudioController::SetSfxVolume(float value) { AudioExtensions::SetVolume(AudioMixer::Main(), kSfxVolume, value); }

ClipRef AudioController::CurrentMusicClip() const { return audioSource_ ? audioSource_->clip() : nullptr; }

void AudioController::SetNewMusic(ClipRef clip) {
  // Two fades running together would both write the source's volume.
  StopCoroutine(change_);
  change_ = StartCoroutine(ChangeMusic(std::move(clip)));
}

// With changeSpeed 1 the fade-out takes a quarter of a second and the fade-in a whole one, in
// unscaled time, so a paused game still fades. changeSpeed must be above zero, or the fade-out
// never ends.
Routine AudioController::ChangeMusic(ClipRef clip) {
  // Stays 1 when the source had no clip, which skips the fade-in below: the first music starts at
  // full volume.
  float factor = 1;
  if (audioSource_->clip()) {
    while (true) {
      factor = std::clamp(factor - Time::unscaledDeltaTime() * changeSpeed * 4, 0.0f, 1.0f);
      audioSource_->volume = factor;
      if (factor <= 0) break;
      co_await NextFrame();
    }
  }
  audioSource_->volume = 0;
  audioSource_->SetClip(clip ? clip : SoundGlobalConfig().DefaultMusic);
  audioSource_->Play();
  while (factor < 1) {
    factor = std::clamp(factor + Time::unscaledDeltaTime() * changeSpeed, 0.0f, 1.0f);
    audioSource_->volume = factor;
    if (factor >= 1) break;
    co_await NextFrame();
  }
  audioSource_->volume = 1;
}

}  // namespace by
