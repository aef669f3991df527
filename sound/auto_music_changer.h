#pragma once
// A playlist: plays its clips one after another on the music player, starting at a random one, moving
// on when the watched source has stopped playing.
#include <vector>

#include "platform/audio/data/audio_source.h"
#include "platform/core/behaviour.h"
#include "sound/audio_controller.h"

namespace by {

class AutoMusicChanger : public Behaviour {
 public:
  static constexpr double kCheckSeconds = 1.5;

  Ref<AudioSource> source;
  Ref<AudioController> musicController;
  std::vector<ClipRef> musicClips;
  int currentClipIndex = -1;

  template <class D> static void Describe(D& d) {
    d("source", &AutoMusicChanger::source);
    d("musicController", &AutoMusicChanger::musicController);
    d("musicClips", &AutoMusicChanger::musicClips);
    d("currentClipIndex", &AutoMusicChanger::currentClipIndex);
  }

 protected:
  void Start() override;

 private:
  Routine PlayList();
};

}  // namespace by
