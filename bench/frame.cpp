// One headless frame with 10,000 active behaviours that do a little work each.
#include <benchmark/benchmark.h>

#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace by {
namespace {

struct Spinner : Behaviour {
  float angle = 0;
  void Update() override {
    angle += 1.0f;
    if (angle > 360) angle -= 360;
  }
};

void BM_FrameWith10000Behaviours(benchmark::State& state) {
  World::Reset();
  for (int i = 0; i < 10000; ++i) World::Get().CreateObject("S")->AddComponent<Spinner>();
  World::Get().Step(1.0 / 60);
  for (auto _ : state) World::Get().Step(1.0 / 60);
  World::Reset();
}
BENCHMARK(BM_FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
