#pragma once
// The run's audio settings, from the resource "SoundGlobalConfig": the default music, the volumes of the
// two halves when switched on, and the mixer group of the sources that sound players add themselves.
#include <string>

#include "platform/audio/data/clip_loader.h"
#include "platform/core/registry.h"

namespace by {

struct SoundGlobalConfig : Asset {
  static constexpr const char* kResource = "SoundGlobalConfig";

  ClipRef DefaultMusic;
  float MusicVolume = 0.5f;  // linear 0 ... 1
  float SfxVolume = 1;       // linear 0 ... 1
  std::string SfxAudioMixerGroup;

  template <class D> static void Describe(D& d) {
    d("DefaultMusic", &SoundGlobalConfig::DefaultMusic);
    d("MusicVolume", &SoundGlobalConfig::MusicVolume);
    d("SfxVolume", &SoundGlobalConfig::SfxVolume);
    d("SfxAudioMixerGroup", &SoundGlobalConfig::SfxAudioMixerGroup);
  }
};

}  // namespace by
