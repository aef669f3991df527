#pragma once
// Game time (scaled), real time and frame counts. The world advances it once per frame.
#include <cstdint>

namespace by {

class Time {
 public:
  static constexpr float kMaxDelta = 1.0f / 3.0f;
  static constexpr float kTargetFrameRate = 60.0f;

  static float deltaTime();          // game seconds of this frame (scaled, capped)
  static float unscaledDeltaTime();  // real seconds of this frame (capped)
  static double time();              // game seconds since start
  static double unscaledTime();      // real seconds since start (frame-stepped)
  static double realtimeSinceStartup();
  static int64_t frameCount();
  static float timeScale();
  static void setTimeScale(float scale);  // negative values are taken as 0

  // Called by the world at the start of each frame with the real seconds that passed.
  static void Advance(double realSeconds);
  static void Reset();
};

// Wall clock as 100-ns ticks since 0001-01-01.
int64_t UtcNowTicks();
int64_t LocalNowTicks();
// Tests may pin the wall clock; 0 releases it.
void SetWallClockOverride(int64_t utcTicks);

}  // namespace by
