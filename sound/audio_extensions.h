#pragma once
// Mixer volumes are decibels; the game thinks in linear 0 ... 1.
#include <string>

#include "platform/audio/data/audio_mixer.h"

namespace by {

class AudioExtensions {
 public:
  // Sets the parameter to 20·log10(value), the value clamped to 0.0001 ... 1: 0 is -80 dB, 1 is 0 dB.
  static void SetVolume(AudioMixer& mixer, const std::string& exposedName, float value);
};

}  // namespace by
