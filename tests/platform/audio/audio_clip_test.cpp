// Generated tones: their length, loudness and pitch, silent edges, and nothing for nonsense requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/data/audio_clip.h"

namespace by {
namespace {

// Returns the largest distance from zero, or 0 for an empty clip. Widening to int first lets
// -32768 become 32768.
int Peak(const AudioClip& c) {
  int peak = 0;
  for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Counts steps from a negative sample to a non-negative one, about one per cycle of a tone, so the
// count over a second approximates its pitch. The end index is exclusive.
int UpwardCrossings(const AudioClip& c, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += c.samples[i - 1] < 0 && c.samples[i] >= 0;
  return n;
}

TEST(AudioClip, ToneHasItsLengthLoudnessAndPitch) {
  struct Case {
    double hz, seconds, volume;
    int rate;
  } cases[] = {{440, 0.5, 0.5, 22050}, {1000, 0.25, 1.0, 44100}, {220, 1.0, 0.1, 8000}};
  // For 440 Hz over 0.5 s at volume 0.5 this expects about 220 crossings and a peak near 16384,
  // within 2 percent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    AudioClip clip = MakeTone(c.hz, c.hz, c.seconds, c.volume, c.rate);
    EXPECT_EQ(clip.sampleRate, c.rate);
    EXPECT_NEAR(clip.seconds(), c.seconds, 1.0 / c.rate);
    EXPECT_NEAR(Peak(clip), 32767 * c.volume, 32767 * c.volume * 0.02 + 1);
    EXPECT_NEAR(UpwardCrossings(clip, 0, clip.samples.size()), c.hz * c.seconds, 2);
  }
}

TEST(AudioClip, EdgesAreSilentSoThereIsNoClick) {
  AudioClip clip = MakeTone(440, 440, 0.2, 1.0);
  ASSERT_FALSE(clip.samples.empty());
  EXPECT_LT(std::abs(clip.samples.front()), 400);
  EXPECT_LT(std::abs(clip.samples.back()), 400);
  // The full peak shows that the quiet edges do not come from a clip that is quiet throughout.
  EXPECT_GT(Peak(clip), 32000);
}

TEST(AudioClip, GlideRisesFromTheStartPitchToTheEndPitch) {
  AudioClip clip = MakeTone(200, 800, 1.0, 0.8, 20000);
  size_t quarter = clip.samples.size() / 4;
  int first = UpwardCrossings(clip, 0, quarter), last = UpwardCrossings(clip, 3 * quarter, clip.samples.size());
  EXPECT_NEAR(first, (200 + 350) / 2 / 4.0, 3);  // the first quarter sweeps 200 to 350 Hz
  // The last quarter second averages 725 Hz, about 181 crossings.
  EXPECT_NEAR(last, (650 + 800) / 2 / 4.0, 3);
}

TEST(AudioClip, NonsenseGivesAnEmptyClipAndLoudnessIsCapped) {
  EXPECT_TRUE(MakeTone(440, 440, 0, 1).samples.empty());
  EXPECT_TRUE(MakeTone(440, 440, -1, 1).samples.empty());
  EXPECT_TRUE(MakeTone(440, 440, 1, 1, 0).samples.empty());
  // Volume 5 is held to the 16-bit limit, and a negative volume gives silence.
  EXPECT_LE(Peak(MakeTone(440, 440, 0.1, 5.0)), 32767);
  EXPECT_EQ(Peak(MakeTone(440, 440, 0.1, -1.0)), 0);
}

}  // namespace
}  // namespace by
