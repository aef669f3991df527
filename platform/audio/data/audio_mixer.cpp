/*
 * Looks up a group's exposed name, then that name's decibels, and converts them to a linear gain.
 * Groups added under one exposed name share one volume.
 */
#include "platform/audio/data/audio_mixer.h"

#include <cmath>

namespace by {

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::AddGroup(const std::string& group, const std::string& exposedVolume) {
  groups_[group] = exposedVolume;
  // An existing volume is left alone, and GroupGain's at() relies on this entry being there.
  decibels_.try_emplace(exposedVolume, 0.0f);
  ++version_;
}

bool AudioMixer::SetFloat(const std::string& exposedName, float decibels) {
  auto it = decibels_.find(exposedName);
  if (it == decibels_.end()) return false;
  it->second = decibels;
  ++version_;
  return true;
}

bool AudioMixer::GetFloat(const std::string& exposedName, float& decibels) const {
  auto it = decibels_.find(exposedName);
  if (it == decibels_.end()) return false;
  decibels = it->second;
  return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
  auto g = groups_.find(group);
  if (g == groups_.end()) return 1.0f;
  float db = decibels_.at(g->second);
  if (db <= kSilentDecibels) return 0.0f;
  // 0 dB gives 1 and -20 dB gives 0.1.
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace by
