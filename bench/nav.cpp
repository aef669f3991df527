// The navigation layer's costs: building the walkable mesh of the largest shipped level (its floor, walls
// and buildings, with its fields' columns and its main building carved in), a frame of 60 walkers following
// their paths, and the carving after one mined column.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/hash01.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_geometry.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

using bench::Hash01;

// A shipped level, loaded with the game's services in a data folder of its own, its fields generated.
class ShippedLevel {
 public:
  ShippedLevel() {
    folder_ = (std::filesystem::temp_directory_path() / "blockyard-bench-XXXXXX").string();
    if (!mkdtemp(folder_.data())) std::abort();
    DataFolder::SetPath(folder_);
    Log::SetEcho(false);
    scene = Largest();
    Load(scene);
  }
  ~ShippedLevel() {
    World::Reset();
    Game::ResetForTests();
    PlayerPrefs::Reset();
    DataFolder::Reset();
    std::filesystem::remove_all(folder_);
  }
  NavMeshWorld& nav() { return World::Get().Module<NavMeshWorld>(); }
  std::string scene;

 private:
  static void Load(const std::string& name) {
    World::Reset();
    Game::ResetForTests();
    Game::Init();
    auto doc = Resources::LoadJson("Scenes/" + name);
    if (!doc) std::abort();
    World::Get().BuildScene(name, "Scenes/" + name + ".json", *doc);
    for (int i = 0; i < 3; ++i) World::Get().Step(1.0 / 60);
  }
  // The level whose mesh spans the most tiles.
  static std::string Largest() {
    std::string best;
    int bestTiles = -1;
    for (auto& entry : std::filesystem::directory_iterator(std::string(BLOCKYARD_ASSETS_DIR) + "/Scenes")) {
      const std::string name = entry.path().stem().string();
      Load(name);
      if (!World::Get().FindObjectOfType<InGameControllerBase>()) continue;  // not a level
      NavBuild plan = PlanBuild(CollectStaticGeometry(World::Get()).geometry, NavMeshSettings{});
      if (plan.tilesX * plan.tilesZ > bestTiles) {
        bestTiles = plan.tilesX * plan.tilesZ;
        best = name;
      }
    }
    return best;
  }
  std::string folder_;
};

void BM_BuildLargestShippedLevel(benchmark::State& state) {
  ShippedLevel level;
  NavMeshWorld& nav = level.nav();
  for (auto _ : state) nav.Build();
  if (!nav.hasWalkableArea()) state.SkipWithError("the level has no walkable area");
  state.SetLabel(level.scene);
}
BENCHMARK(BM_BuildLargestShippedLevel)->Unit(benchmark::kMillisecond);

// 60 walkers on the level, each walking to a random walkable point and on to the next when it arrives:
// one iteration is one frame of all of them (a new path now and then included).
void BM_SixtyAgentsFollowPaths(benchmark::State& state) {
  ShippedLevel level;
  NavMeshWorld& nav = level.nav();
  auto point = [&](int i) {
    return nav.SamplePosition({44 * Hash01(i) - 22, 0, 44 * Hash01(i + 7777) - 22}, 3);
  };
  std::vector<NavMeshAgent*> agents;
  int seed = 0;
  for (int i = 0; agents.size() < 60 && i < 1000; ++i) {
    auto at = point(seed++);
    if (!at) continue;
    GameObject* go = World::Get().CreateObject("Walker");
    go->transform().SetPosition(*at);
    auto* a = go->AddComponent<NavMeshAgent>();
    a->speed = 3;
    agents.push_back(a);
  }
  auto aim = [&](NavMeshAgent* a) {
    for (int tries = 0; tries < 10; ++tries)
      if (auto to = point(seed++); to && a->SetDestination(*to)) return;
  };
  for (auto* a : agents) aim(a);
  int paths = 0;
  for (auto _ : state) {
    for (auto* a : agents) {
      if (a->arrived() || !a->hasPath()) {
        aim(a);
        ++paths;
      }
      a->Update();
    }
  }
  state.counters["agents"] = static_cast<double>(agents.size());
  state.counters["new paths per frame"] = benchmark::Counter(paths, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SixtyAgentsFollowPaths)->Unit(benchmark::kMicrosecond);

// A column's obstacle goes (as mining its last block destroys it) and the mesh is carved anew in the next
// frame's pass; the column standing again between iterations is not timed.
void BM_RecarveAfterOneMinedColumn(benchmark::State& state) {
  ShippedLevel level;
  NavMeshWorld& nav = level.nav();
  auto obstacles = World::Get().FindObjectsOfType<NavMeshObstacle>();
  NavMeshObstacle* column = nullptr;
  for (auto* o : obstacles)
    if (o->name() == "BlockCollide" || o->name() == "BlockCollide(Clone)") column = o;
  if (!column) {
    state.SkipWithError("the level has no field column");
    return;
  }
  GameObject& go = column->gameObject();
  for (auto _ : state) {
    go.SetActive(false);
    nav.Step();
    state.PauseTiming();
    go.SetActive(true);
    nav.Step();
    state.ResumeTiming();
  }
  state.SetLabel(level.scene + ", " + std::to_string(obstacles.size()) + " obstacles");
}
BENCHMARK(BM_RecarveAfterOneMinedColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
