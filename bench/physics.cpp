// The physics layer's cost per frame: the contact phase over a level of about 2,000 colliders, character
// moves, and ray casts.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/hash01.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace by {
namespace {

using bench::Hash01;

template <class C>
C* Add(const std::string& name, Vec3 position, Transform* parent = nullptr) {
  GameObject* go = World::Get().CreateObject(name, parent);
  go->transform().SetPosition(position);
  return go->AddComponent<C>();
}

// A level of 60 x 60 units: a field of 1,500 unit blocks, 300 trigger zones, and units that walk in
// circles, each a capsule mover with a reach trigger on a child object.
struct Level {
  std::vector<CharacterController*> units;
  std::vector<Vec3> centres;

  explicit Level(int unitCount) {
    World::Reset();
    Add<BoxCollider>("Ground", {30, -0.5f, 30})->size = {60, 1, 60};
    for (int x = 0; x < 50; ++x)
      for (int z = 0; z < 30; ++z) Add<BoxCollider>("Block", {5 + x + 0.5f, 0.5f, 15 + z + 0.5f});
    for (int i = 0; i < 300; ++i) {
      auto* zone = Add<BoxCollider>("Zone", {60 * Hash01(i), 1, 60 * Hash01(i + 1000)});
      zone->size = {3, 2, 3};
      zone->isTrigger = true;
    }
    for (int i = 0; i < unitCount; ++i) {
      Vec3 c{60 * Hash01(i + 2000), 1.1f, 60 * Hash01(i + 3000)};
      auto* unit = Add<CharacterController>("Unit", c);
      auto* reach = Add<SphereCollider>("Reach", c, &unit->transform());
      reach->radius = 1.5f;
      reach->isTrigger = true;
      units.push_back(unit);
      centres.push_back(c);
    }
    World::Get().Module<PhysicsWorld>().Step();
  }
  ~Level() { World::Reset(); }

  // Every unit a step further round its circle of radius 3.
  void Walk(int frame) {
    for (size_t i = 0; i < units.size(); ++i) {
      float a = frame * 0.02f + static_cast<float>(i);
      units[i]->transform().SetPosition(centres[i] + Vec3(3 * std::cos(a), 0, 3 * std::sin(a)));
    }
  }
};

void BM_ContactPhase(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  PhysicsWorld& physics = World::Get().Module<PhysicsWorld>();
  int frame = 0;
  for (auto _ : state) {
    level.Walk(++frame);
    physics.Step();
  }
  state.counters["colliders"] = static_cast<double>(1801 + 2 * state.range(0));
  state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_ContactPhase)->Arg(0)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The worst case: 2,000 kinematic triggers, every one moving every frame.
void BM_ContactPhaseAllMoving(benchmark::State& state) {
  World::Reset();
  std::vector<SphereCollider*> balls;
  for (int i = 0; i < 2000; ++i) {
    auto* ball = Add<SphereCollider>("Ball", {60 * Hash01(i), 1, 60 * Hash01(i + 5000)});
    ball->isTrigger = true;
    ball->gameObject().AddComponent<Rigidbody>();
    balls.push_back(ball);
  }
  PhysicsWorld& physics = World::Get().Module<PhysicsWorld>();
  physics.Step();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < balls.size(); ++i) {
      float a = frame * 0.02f + static_cast<float>(i);
      balls[i]->transform().Translate({0.05f * std::cos(a), 0, 0.05f * std::sin(a)});
    }
    physics.Step();
  }
  state.counters["contacts"] = static_cast<double>(physics.contactCount());
  World::Reset();
}
BENCHMARK(BM_ContactPhaseAllMoving)->Unit(benchmark::kMicrosecond);

// Units walking through the block field with Move(): one frame of 50 moves.
void BM_CharacterMoves(benchmark::State& state) {
  Level level(50);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < level.units.size(); ++i) {
      float a = frame * 0.01f + static_cast<float>(i);
      level.units[i]->Move(Vec3(std::cos(a), -0.2f, std::sin(a)) * 0.08f);
    }
  }
}
BENCHMARK(BM_CharacterMoves)->Unit(benchmark::kMicrosecond);

void BM_Raycasts(benchmark::State& state) {
  Level level(200);
  int i = 0;
  RaycastHit hit;
  for (auto _ : state) {
    ++i;
    Vec3 from{60 * Hash01(i), 10, 60 * Hash01(i + 7000)};
    benchmark::DoNotOptimize(Physics::Raycast(from, {Hash01(i + 1) - 0.5f, -1, Hash01(i + 2) - 0.5f}, hit));
  }
}
BENCHMARK(BM_Raycasts);

}  // namespace
}  // namespace by
