/*
 * Converts a linear volume to decibels and writes it to a named mixer parameter.
 */
#include "sound/audio_extensions.h"

#include <algorithm>
#include <cmath>

namespace by {

void AudioExtensions::SetVolume(AudioMixer& mixer, const std::string& exposedName, float value) {
  // The lower bound keeps log10 away from 0, where it would be minus infinity; 0.5 gives about -6
  // dB.
  mixer.SetFloat(exposedName, 20.0f * std::log10(std::clamp(value, 0.0001f, 1.0f)));
}

}  // namespace by
