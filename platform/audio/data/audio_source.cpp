/*
 * Plays a main clip and a list of one-shots on the current output while tracking each voice's
 * position itself. Play and PlayOneShot start voices through Attach. Each Update then runs
 * Advance, where Move shifts the position, reattaches after a change of output and passes on new
 * gain or pitch; finished voices are ended and one-shots dropped.
 */
#include "platform/audio/data/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/data/audio_mixer.h"
#include "platform/audio/data/audio_output.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

BY_COMPONENT(AudioSource);

void AudioSource::Awake() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::OnDisable() {
  Stop();
  for (Voice& v : oneShots_) End(v);
  oneShots_.clear();
}

void AudioSource::OnDestroy() { OnDisable(); }

void AudioSource::SetClip(ClipRef clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  Stop();
  if (!clip_ || clip_->frames() == 0) return;
  main_.clip = clip_;
  main_.volumeScale = 1;
  StartVoice(main_, loop);
}

void AudioSource::Stop() { End(main_); }

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
  if (!clip || clip->frames() == 0) return;
  Voice v;
  v.clip = clip;
  v.volumeScale = volumeScale;
  StartVoice(v, false);
  oneShots_.push_back(std::move(v));
}

float AudioSource::GainOf(const Voice& v) const {
  return std::max(0.0f, volume * v.volumeScale) * AudioMixer::Main().GroupGain(output);
}

void AudioSource::StartVoice(Voice& v, bool looping) {
  v.position = 0;
  Attach(v, looping);
}

void AudioSource::Attach(Voice& v, bool looping) {
  v.appliedGain = GainOf(v);
  v.appliedPitch = std::max(0.0f, pitch);
  v.generation = Audio::generation();
  int handle = Audio::Output().Start(v.clip, looping, v.appliedGain, v.appliedPitch, v.position);
  // A refused start is stored as -1, not 0, so the voice still counts as playing and its position
  // runs on to the clip's end.
  v.handle = handle > 0 ? handle : -1;
}

void AudioSource::End(Voice& v) {
  // A handle of an earlier generation could name some other voice on the present output, so it is
  // not stopped there.
  if (v.handle > 0 && v.generation == Audio::generation()) Audio::Output().Stop(v.handle);
  v.handle = 0;
  v.position = 0;
}

bool AudioSource::Move(Voice& v, bool looping, double realSeconds) {
  const double length = v.clip->seconds();
  v.position += realSeconds * std::max(0.0f, pitch);
  if (v.position >= length) {
    if (!looping) return false;
    // A 2 s loop at 1.5 s that moves on 1 s continues at 0.5 s, keeping the overshoot.
    v.position = std::fmod(v.position, length);
  }
  if (v.generation != Audio::generation()) {  // the output changed under it
    // The position has already moved on, so the new output picks the clip up where it stands.
    Attach(v, looping);
    return true;
  }
  float gain = GainOf(v), p = std::max(0.0f, pitch);
  if (v.handle > 0 && (gain != v.appliedGain || p != v.appliedPitch)) Audio::Output().Set(v.handle, gain, p);
  v.appliedGain = gain;
  v.appliedPitch = p;
  return true;
}

void AudioSource::Advance(double realSeconds) {
  if (isPlaying() && !Move(main_, loop, realSeconds)) End(main_);
  for (Voice& v : oneShots_)
    if (!Move(v, false, realSeconds)) End(v);
  std::erase_if(oneShots_, [](const Voice& v) { return v.handle == 0; });
}

}  // namespace by
