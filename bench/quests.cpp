// Quests of a large level: generating the chains of a 2,000-node main building in 6 stages with 12
// buildings, and one frame of progress tracking with 50 quests listening (a thing into the backpack and
// one onto the main building, each seen by every live quest).
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "quests/quest_configs.h"
#include "quests/quest_kinds.h"
#include "quests/quests_generator.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

using nlohmann::json;

// Raw kinds and what each factory makes of them.
const char* const kRaw[] = {"Logs", "Stone", "Wool", "Sand", "IronOre", "Wheat"};
const char* const kMade[] = {"Planks", "Bricks", "Cloth", "Glass", "Iron", "Bread"};
// kStages can be at most 6, because MainConfig takes kRaw[s] and kMade[s] without wrapping.
// kBuildings may be larger, since Factory wraps its index with % 6: at 12, two factories share
// each recipe.
constexpr int kNodes = 2000, kStages = 6, kBuildings = 12;

json Kind(const std::string& name) { return "Things/" + name; }

json MainConfig() {
  json nodes = json::array();
  // Even nodes are raw and odd ones made, and i / 2 % 6 moves to the next pair of kinds every two
  // nodes: node 13 is kMade[0], Planks. Positions fill layers of 20 x 20, five of them for 2,000
  // nodes, with no two alike: node 1234 stands at x 14, y 3, z 1.
  for (int i = 0; i < kNodes; ++i)
    nodes.push_back({{"Thing", Kind(i % 2 ? kMade[i / 2 % 6] : kRaw[i / 2 % 6])}, {"Position", {i % 20, i / 400, i / 20 % 20}}});
  json stages = json::array();
  for (int s = 0; s < kStages; ++s)
    stages.push_back({{"CompleteThings", {{{"Thing", Kind(kRaw[s])}, {"Factor", 0.5}}, {{"Thing", Kind(kMade[s])}, {"Factor", 0.5}}}}});
  return {{"name", "BenchMain"}, {"Nodes", nodes}, {"Stages", stages}};
}

// Factory i makes kMade[i % 6] of kRaw[i % 6]; its site needs the raw kind and the previous factory's output.
json Factory(int i) {
  std::string name = "Factory" + std::to_string(i);
  // Adding 5 steps back one kind without a negative index: factory 0 gets kMade[5], Bread. The
  // needs thus form a ring, each site asking for what another factory makes.
  json site = json::array({{{"Thing", Kind(kRaw[i % 6])}, {"Position", {0, 0, 0}}}, {{"Thing", Kind(kMade[(i + 5) % 6])}, {"Position", {1, 0, 0}}}});
  auto info = [](const char* kind) { return json::array({{{"name", kind}, {"Thing", Kind(kind)}, {"Count", 1}}}); };
  return {{"name", name},
          {"components", {{{"type", "Building"}}, {{"type", "BuildableConstruction"}, {"thingsPattern", name + "Site"}}}},
          {"children",
           {{{"name", name + "Site"},
             {"components", {{{"type", "ThingsPattern"}, {"patternConfig", {{"name", name + "SiteConfig"}, {"Nodes", site}}}}}}},
            {{"name", name + "Factory"},
             {"components",
              {{{"type", "FactoryController"},
                {"factoryConfig", {{"name", name}, {"FactoryName", name}, {"InInfos", info(kRaw[i % 6])}, {"OutInfos", info(kMade[i % 6])}}}}}}}}}};
}

json Scene() {
  json objects = json::array();
  objects.push_back({{"name", "Things"}, {"components", {{{"type", "ThingsPositionManager"}}}}});
  // Level looks this object and Player up by name and uses the result unchecked, so a rename has
  // to be made there too.
  objects.push_back({{"name", "MainPattern"}, {"components", {{{"type", "ThingsPattern"}, {"IsMainConstruction", true}, {"patternConfig", MainConfig()}}}}});
  for (int i = 0; i < kBuildings; ++i) objects.push_back(Factory(i));
  objects.push_back({{"name", "Player"}, {"components", {{{"type", "BackPackController"}, {"defaultThingsCount", 100000}}}}});
  return {{"objects", objects}};
}

// The pointers lead into the global World and hold until its next reset. Two Levels cannot live at
// once, as the second constructor resets the world under the first.
struct Level {
  QuestsGenerator generator;
  BackPackController* pack = nullptr;
  ThingsPattern* main = nullptr;

  Level() {
    World::Reset();
    Game::ResetForTests();
    Game::Init();
    World::Get().BuildScene("Bench", "Bench.json", Scene());
    World::Get().Step(1.0 / 60);
    QuestGenerationData base;
    main = World::Get().Find("MainPattern")->GetComponent<ThingsPattern>();
    pack = World::Get().Find("Player")->GetComponent<BackPackController>();
    base.MainPattern = main;
    base.AllBuildings = World::Get().FindObjectsOfType<Building>();
    base.PlayerBackPack = pack;
    // The raw kinds alone are listed as spawned; the made ones come from the factories' OutInfos.
    for (const char* raw : kRaw) base.SpawnedThings.push_back(Resources::Load<ThingConfig>("Things/" + std::string(raw)));
    generator.initialQuestConfig = Resources::Load<BaseQuestConfig>("Quests/PutOnMain");
    generator.Initialize(base);
  }
  ~Level() {
    World::Reset();
    Game::ResetForTests();
  }
};

void BM_GenerateQuestChains(benchmark::State& state) {
  Level level;
  size_t quests = 0;
  for (auto _ : state) {
    QuestChainList chains = level.generator.GenerateAllQuests();
    // Starts again from zero, so the counter reports the chains of one run, not a sum over the
    // iterations.
    quests = 0;
    for (auto& chain : chains) quests += chain->Quests.size();
    benchmark::DoNotOptimize(chains);
  }
  state.counters["quests"] = static_cast<double>(quests);
  state.counters["nodes"] = level.main->NodesCount();
}
BENCHMARK(BM_GenerateQuestChains)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_QuestTrackingFrame(benchmark::State& state) {
  Level level;
  QuestChainList chains = level.generator.GenerateAllQuests();
  // Borrowed pointers: chains owns the quests and has to outlive this list.
  std::vector<BaseQuest*> live;
  for (auto& chain : chains)
    for (auto& q : chain->Quests)
      if (live.size() < 50 && (dynamic_cast<CollectResourcesQuest*>(q.get()) || dynamic_cast<PutResourcesOnMainBuildingQuest*>(q.get())))
        live.push_back(q.get());
  for (BaseQuest* q : live) {
    // Set before activation, so that no quest goes live with its generated destination.
    q->DestinationValue = 1 << 30;  // they keep listening
    q->SetIsActive(true);
  }
  ThingConfigPtr logs = Resources::Load<ThingConfig>("Things/Logs");
  ThingPtr thing = logs->CrateOne(Vec3(0), Quat(1, 0, 0, 0));
  for (auto _ : state) {
    // The events are raised directly, with nothing put into the pack or onto the pattern. Neither
    // fills up as the iterations go on, and one thing serves them all.
    level.pack->OnThingAdded.Invoke(thing);
    level.main->OnThingPlaced.Invoke(logs);
  }
  state.counters["live_quests"] = static_cast<double>(live.size());
  // The quests are switched off while the pack and the pattern still exist. On return chains is
  // destroyed first, then level, which resets the world.
  for (BaseQuest* q : live) q->SetIsActive(false);
}
BENCHMARK(BM_QuestTrackingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
}  // namespace by
