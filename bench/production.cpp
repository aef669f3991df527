// One frame of the main building being filled: a 2,000-node building of four kinds and ten carriers
// standing in its trigger at once, each handing over its things and the things flying to their nodes.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "production/things_pattern.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

constexpr int kUnits = 10;
const char* const kKinds[] = {"Logs", "Planks", "Stone", "Bricks"};

// 20 x 10 x 10 nodes, each layer of ten rows one kind after another.
nlohmann::json BuildingConfig() {
  nlohmann::json nodes = nlohmann::json::array();
  for (int y = 0; y < 10; ++y)
    for (int z = 0; z < 10; ++z)
      for (int x = 0; x < 20; ++x)
        nodes.push_back({{"Thing", std::string("Things/") + kKinds[(y * 10 + z) % 4]}, {"Position", {x, y, z}}});
  return {{"name", "BenchMain"}, {"Nodes", nodes}};
}

nlohmann::json Scene() {
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "Things"}, {"components", {{{"type", "ThingsPositionManager"}}}}});
  objects.push_back(
      {{"name", "Main"},
       {"children",
        {{{"name", "MainPattern"},
          {"components",
           {{{"type", "ThingsPattern"}, {"triggerCollider", "MainZone"}, {"patternConfig", BuildingConfig()}}}}},
         {{"name", "MainZone"},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {10, 5, 5}}, {"size", {30, 12, 20}}}}}}}}});
  for (int u = 0; u < kUnits; ++u)
    objects.push_back(
        {{"name", "Carrier" + std::to_string(u)},
         {"position", {2 * u, 0, -2}},
         {"components",
          {{{"type", "CharacterController"}, {"center", {0, 0.9, 0}}, {"radius", 0.4}, {"height", 1.8}},
           {{"type", "BackPackController"}, {"ableBuildThings", true}, {"keepsDifferentTypes", true},
            {"defaultThingsCount", 200}}}}});
  return {{"objects", objects}};
}

// Every carrier back to 50 things of each kind: enough for the whole building.
void Refill(const std::vector<BackPackController*>& packs) {
  for (auto* pack : packs)
    for (const char* kind : kKinds) {
      ThingConfigPtr config = Resources::Load<ThingConfig>(std::string("Things/") + kind);
      for (int n = pack->CountOfThings(config.get()); n < 50; ++n)
        pack->AddThing(config->CrateOne(pack->transform().position(), kIdentity), false);
    }
}

void BM_MainBuildingFillFrame(benchmark::State& state) {
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  World::Get().BuildScene("Bench", "Bench.json", Scene());
  World::Get().Step(1.0 / 60);
  auto* pattern = World::Get().Find("MainPattern")->GetComponent<ThingsPattern>();
  pattern->MarkAsMainConstruction();
  std::vector<BackPackController*> packs;
  for (int u = 0; u < kUnits; ++u)
    packs.push_back(World::Get().Find("Carrier" + std::to_string(u))->GetComponent<BackPackController>());
  Refill(packs);
  // In the trigger: every carrier starts handing over.
  for (auto* pack : packs) pack->transform().Translate({0, 0, 4});
  int fills = 0;
  for (auto _ : state) {
    World::Get().Step(1.0 / 60);
    if (pattern->IsCompleted()) {
      state.PauseTiming();
      ++fills;
      pattern->SetPatternConfig(pattern->PatternConfig());
      pattern->MarkAsMainConstruction();
      Refill(packs);
      state.ResumeTiming();
    }
  }
  state.counters["nodes"] = pattern->NodesCount();
  state.counters["fill_rate"] = pattern->FillRate();
  state.counters["full_fills"] = fills;
  World::Reset();
  Game::ResetForTests();
}
BENCHMARK(BM_MainBuildingFillFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
}  // namespace by
