#pragma once
// The music player, one for the whole run (the resource "AudioController", made at start-up): cross-fades
// to the music a scene asks for, and keeps the mixer's music and effects volumes on the player's switches.
//   {"type": "AudioController", "changeSpeed": 1,
//    "audioMixer": [{"group": "Music", "exposedVolume": "MusicVolume"}, {"group": "Sfx", "exposedVolume": "SfxVolume"}]}
// with an AudioSource on the same object (output "Music", looping) that plays the music.
#include <string>
#include <vector>

#include "platform/audio/data/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "sound/sound_global_config.h"

namespace by {


struct AudioMixerGroupEntry {
  std::string group;
  std::string exposedVolume;
  template <class D> static void Describe(D& d) {
    d("group", &AudioMixerGroupEntry::group);
    d("exposedVolume", &AudioMixerGroupEntry::exposedVolume);
  }
};

class AudioController : public Behaviour {
 public:
  static constexpr const char* kResource = "AudioController";
  static constexpr const char* kMusicVolume = "MusicVolume";
  static constexpr const char* kSfxVolume = "SfxVolume";

  std::vector<AudioMixerGroupEntry> audioMixer;  // the groups this player adds to the mixer
  float changeSpeed = 1;

  template <class D> static void Describe(D& d) {
    d("audioMixer", &AudioController::audioMixer);
    d("changeSpeed", &AudioController::changeSpeed);
  }

  // Takes the music player among the loaded objects, else makes one from the resource.
  static void Initialize();
  // Initialize(), then the player; none when the resource is missing.
  static AudioController* Instance();
  // The player if one exists now, without making one (for objects going away).
  static AudioController* Existing();
  static const by::SoundGlobalConfig& SoundGlobalConfig();

  // Fades the music out, then in with `clip` (none: the default music).
  void SetNewMusic(ClipRef clip);
  ClipRef CurrentMusicClip() const;
  AudioSource* MusicSource() const { return audioSource_; }
  void SetMusicVolume(float value);
  void SetSfxVolume(float value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateVolumes();
  Routine ChangeMusic(ClipRef clip);

  AudioSource* audioSource_ = nullptr;
  Subscription settingsSubscription_;
  RoutineHandle change_;
};

}  // namespace by
