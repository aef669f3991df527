// Starting a thing's creation tween (kill the target's tweens with completion, then a sequence of a scale
// and a punch) while N other tweens play: the cost should not grow with N.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"
#include "platform/core/world.h"

namespace by {
namespace {

void BM_CreationTweenStart(benchmark::State& state) {
  World::Reset();
  std::vector<Transform*> others;
  for (int i = 0; i < 1000; ++i) others.push_back(&World::Get().CreateObject("Other")->transform());
  for (int i = 0; i < state.range(0); ++i) {
    Transform& other = *others[static_cast<std::size_t>(i) % others.size()];
    Tween::NewSequence().Append(Tween::Scale(other, 1.0f, 1e6f)).Append(Tween::PunchScale(other, Vec3(0.2f), 1e6f));
  }
  Transform& t = World::Get().CreateObject("Thing")->transform();
  for (auto _ : state) {
    Tweens::Get().Kill(t, true);
    Tween::NewSequence().Append(Tween::Scale(t, 1.0f, 0.15f)).Append(Tween::PunchScale(t, Vec3(0.2f), 1, 4, 1));
  }
  state.counters["playing"] = static_cast<double>(Tweens::Get().Count());
  World::Reset();
}
BENCHMARK(BM_CreationTweenStart)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
