/*
 * Keeps one process-wide frame clock and turns the system clock into ticks. Times, deltas and the
 * frame count move only in Advance and Reset, so readers within a frame agree.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace by {
namespace {
struct TimeState {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double time = 0, unscaled = 0;
  int64_t frames = 0;
};
TimeState g;
int64_t g_wallOverride = 0;
// 0001-01-01 to 1970-01-01 in 100-ns ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
}  // namespace

float Time::deltaTime() { return g.delta; }
float Time::unscaledDeltaTime() { return g.unscaledDelta; }
double Time::time() { return g.time; }
double Time::unscaledTime() { return g.unscaled; }
double Time::realtimeSinceStartup() { return g.unscaled; }
int64_t Time::frameCount() { return g.frames; }
float Time::timeScale() { return g.scale; }
void Time::setTimeScale(float s) { g.scale = std::max(0.0f, s); }

void Time::Advance(double realSeconds) {
  // A long stall counts as a third of a second, so 2 s becomes 0.333, and negative input becomes
  // 0.
  float real = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(kMaxDelta)));
  g.unscaledDelta = real;
  // Capped again because a scale above 1 can pass the limit: 0.2 s at scale 3 gives 0.333, not
  // 0.6.
  g.delta = std::min(real * g.scale, kMaxDelta);
  g.unscaled += real;
  g.time += g.delta;
  ++g.frames;
}

void Time::Reset() { g = TimeState{}; }

int64_t UtcNowTicks() {
  if (g_wallOverride) return g_wallOverride;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

int64_t LocalNowTicks() {
  int64_t utc = UtcNowTicks();
  std::time_t t = static_cast<std::time_t>((utc - kUnixEpochTicks) / 10000000LL);
  std::tm local{}, gm{};
  localtime_r(&t, &local);
  gmtime_r(&t, &gm);
  // With the same daylight flag on both, mktime shifts them alike, and the difference is the full
  // offset: 7200 s at UTC+2.
  gm.tm_isdst = local.tm_isdst;
  int64_t offset = static_cast<int64_t>(std::difftime(std::mktime(&local), std::mktime(&gm)));
  return utc + offset * 10000000LL;
}

void SetWallClockOverride(int64_t ticks) { g_wallOverride = ticks; }

}  // namespace by
