#pragma once
// A sound as 16-bit samples (interleaved when stereo), decoded from a file or generated. Clips are shared
// and never change once made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace by {

struct AudioClip {
  std::string name;  // the path it was loaded from, or what made it
  int sampleRate = 22050;
  int channels = 1;
  std::vector<int16_t> samples;

  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0; }
};
using ClipRef = std::shared_ptr<const AudioClip>;

// A sine tone gliding from `startHz` to `endHz`, at `volume` (0..1) of full scale, faded in and out over a few
// milliseconds so that it starts and stops without a click. Empty for a length or rate that is not positive.
AudioClip MakeTone(double startHz, double endHz, double seconds, double volume, int sampleRate = 22050);

}  // namespace by
