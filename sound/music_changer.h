#pragma once
// A scene's music: asks the music player for its clip when made (none: the default music) and, when it
// goes away, for the default music again.
#include "platform/audio/data/clip_loader.h"
#include "platform/core/behaviour.h"

namespace by {

class MusicChanger : public Behaviour {
 public:
  ClipRef musicClip;
  bool defaultOnDestroy = true;

  template <class D> static void Describe(D& d) {
    d("musicClip", &MusicChanger::musicClip);
    d("defaultOnDestroy", &MusicChanger::defaultOnDestroy);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace by
