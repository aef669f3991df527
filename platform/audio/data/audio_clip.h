#pragma once
// A short sound as mono 16-bit samples, and the generated clips the game uses until it has recorded ones.
#include <cstdint>
#include <vector>

namespace by {

struct AudioClip {
  int sampleRate = 22050;
  std::vector<int16_t> samples;

  double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

// A sine tone gliding from `startHz` to `endHz`, at `volume` (0..1) of full scale, faded in and out over a few
// milliseconds so that it starts and stops without a click. Empty for a length or rate that is not positive.
AudioClip MakeTone(double startHz, double endHz, double seconds, double volume, int sampleRate = 22050);

}  // namespace by
