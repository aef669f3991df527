// A frame of the meadow's bridge race at its busiest: the four racers under way carrying 200 blocks each,
// and 300 blocks on the ground (every island slot filled, the rest neutral blocks dropped by knock-overs)
// that each racer's pick-up looks through every frame.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/thing_config.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "race/ground_item_controller.h"
#include "race/ground_item_zone.h"
#include "race/racer_colour.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

constexpr int kCarried = 200, kOnTheGround = 300;

int OnTheGround(GroundItemController& ground) {
  int n = static_cast<int>(ground.DroppedItems().size());
  for (auto& zone : ground.Zones())
    for (auto& slot : zone->Slots()) n += slot.CurrentThing != nullptr;
  return n;
}

void BM_RaceFrame(benchmark::State& state) {
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  World& world = World::Get();
  world.BuildScene("Meadow_Race", "Scenes/Meadow_Race.json", *Resources::LoadJson("Scenes/Meadow_Race"));
  Input::Get().PushPointerDown(0, {10, 10});  // held: the race starts and goes on
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  auto* ground = world.FindObjectOfType<GroundItemController>();
  std::vector<BackPackController*> racers = world.FindObjectsOfType<BackPackController>();
  for (auto& zone : ground->Zones())
    for (size_t i = 0; zone->SpawnItem(RacerColour(*racers[i % racers.size()]), true); ++i) {
    }
  // The neutral rest, away from the racers so that it stays on the ground.
  auto neutral = ground->universalThing;
  while (OnTheGround(*ground) < kOnTheGround) {
    ThingPtr block = neutral->CrateOne(Vec3(30, 0, 30), kIdentity);
    ground->DropThing(block);
  }
  for (auto* pack : racers) {
    pack->IncreaseMaxBackpack(4);
    ThingConfig* colour = RacerColour(*pack);
    while (pack->Count() < kCarried) pack->AddThing(colour->CrateOne(pack->transform().position(), kIdentity), false);
  }
  // Nobody finishes while it is timed: the race stays under way.
  world.Find("Finish")->SetActive(false);
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);  // the blocks have landed
  auto carried = [&] {
    int n = 0;
    for (auto* pack : racers) n += pack->Count();
    return n;
  };
  state.counters["carried_at_start"] = carried();
  state.counters["ground_at_start"] = OnTheGround(*ground);
  for (auto _ : state) world.Step(1.0 / 60);
  state.counters["carried_at_end"] = carried();
  state.counters["ground_at_end"] = OnTheGround(*ground);
  World::Reset();
  Game::ResetForTests();
}
// Ten seconds of the race: the racers lay some of their blocks on the bridges meanwhile.
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace by
