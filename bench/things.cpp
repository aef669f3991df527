// One frame of a busy building level's things: 5,000 things in flight to their holders while 50
// pick-up units look over 500 things lying on the ground.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "things/back_pack_controller.h"
#include "things/drop_item_controller.h"
#include "things/drop_item_pick_up_unit.h"
#include "things/things_position_manager.h"

namespace by {
namespace {

// Maps index i to an evenly spaced coordinate in [0, size), wrapping after period steps:
// Spread(13, 10, 40) is 3 / 10 * 40 = 12.
float Spread(int i, int period, float size) { return static_cast<float>(i % period) / period * size; }

void BM_ThingsFrame(benchmark::State& state) {
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  ThingConfigPtr logs = Resources::Load<ThingConfig>("Things/Logs");
  auto* manager = World::Get().CreateObject("Things")->AddComponent<ThingsPositionManager>();
  auto* ground = World::Get().CreateObject("Ground")->AddComponent<DropItemController>();
  ground->maxCount = 500;

  // 50 walking holders far from the ground's things, each the target of 100 long flights.
  std::vector<GameObject*> holders;
  for (int u = 0; u < 50; ++u) {
    GameObject* unit = World::Get().CreateObject("Unit");
    // Ten columns by five rows: unit 27 stands at x 28, z 108. The ground's things end at z 38.
    unit->transform().SetPosition({Spread(u, 10, 40), 0, 100 + Spread(u / 10, 5, 20)});
    unit->AddComponent<BackPackController>();
    unit->AddComponent<DropItemPickUpUnit>();
    holders.push_back(unit);
  }
  for (int i = 0; i < 5000; ++i) {
    // A 70 by 70 grid has 4,900 points, so the last 100 things start where the first 100 did.
    ThingPtr thing = logs->CrateOne({Spread(i, 70, 70), 1, Spread(i / 70, 70, 70)}, kIdentity);
    manager->MoveToNewOwner(thing, &holders[i % 50]->transform(), Vec3(0, 1, 0), Vec3(0), Vec3(0.4f), 1e6f);
  }
  for (int i = 0; i < 500; ++i) {
    ThingPtr thing = logs->CrateOne(Vec3(0), kIdentity);
    // 25 columns by 20 rows, 2 apart, give 500 distinct points, just as many as maxCount.
    ground->AddItem(thing, Vec3(Spread(i, 25, 50), 0.5f, Spread(i / 25, 20, 40)), 0);
  }
  // One untimed frame keeps the first frame's work out of the measurement.
  World::Get().Step(1.0 / 60);
  for (auto _ : state) {
    // Moving the holders makes every flight follow a changed target each frame; the drift is along
    // x only, so the gap in z to the ground's things stays.
    for (auto* unit : holders) unit->transform().Translate({0.01f, 0, 0});
    World::Get().Step(1.0 / 60);
  }
  state.counters["flights"] = static_cast<double>(manager->tasks.size());
  state.counters["on_ground"] = static_cast<double>(ground->observableThings.size());
  World::Reset();
  Game::ResetForTests();
}
BENCHMARK(BM_ThingsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
