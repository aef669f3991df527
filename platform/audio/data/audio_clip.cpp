/*
 * Builds a mono sine clip one sample at a time, under an envelope that ramps up at the start and
 * down at the end.
 */
#include "platform/audio/data/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace by {

AudioClip MakeTone(double startHz, double endHz, double seconds, double volume, int sampleRate) {
  AudioClip clip;
  clip.sampleRate = sampleRate;
  if (!(seconds > 0) || sampleRate <= 0) return clip;
  const size_t n = static_cast<size_t>(std::lround(seconds * sampleRate));
  // At 22050 Hz a ramp is 110.25 samples; a tone too short for two ramps uses half its length for
  // each.
  const double fade = std::min(0.005 * sampleRate, n / 2.0);
  const double amplitude = 32767.0 * std::clamp(volume, 0.0, 1.0);
  clip.samples.resize(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double along = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    double envelope = std::min({1.0, (i + 1) / fade, (n - i) / fade});
    clip.samples[i] = static_cast<int16_t>(std::lround(amplitude * envelope * std::sin(phase)));
    phase += 2 * M_PI * (startHz + (endHz - startHz) * along) / sampleRate;  // the running phase keeps a glide smooth
  }
  return clip;
}

}  // namespace by
