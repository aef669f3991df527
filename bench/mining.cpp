// One frame of a mining level: 40 block fields of 64 columns by 4 layers, 20 zone spawners with their
// trees, boulders and bushes, and the player's character mining a field. The frame is the whole engine
// frame (physics, behaviours, flights, tweens), so the mining logic's share is below what it shows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "mining/mining_unit.h"
#include "mining/mining_zone_solid.h"
#include "mining/mining_zone_spawner.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

constexpr int kFields = 40;
constexpr int kSpawners = 20;

// The level, built once per benchmark in a data folder of its own.
class MiningLevel {
 public:
  explicit MiningLevel(float miningTime) {
    folder_ = (std::filesystem::temp_directory_path() / "blockyard-bench-XXXXXX").string();
    if (!mkdtemp(folder_.data())) std::abort();
    DataFolder::SetPath(folder_);
    World::Reset();
    Game::ResetForTests();
    Game::Init();
    Log::SetEcho(false);
    World::Get().BuildScene("Bench", "Bench.json", json::parse(Scene(miningTime)));
    unit_ = World::Get().Find("Character")->GetComponent<MiningUnit>();
    for (int i = 0; i < kFields; ++i)
      fields_.push_back(World::Get().Find("Field" + std::to_string(i))->GetComponent<MiningZoneSolid>());
    World::Get().Step(1.0 / 60);
    StandAt(0, 0);
  }
  ~MiningLevel() {
    World::Reset();
    Game::ResetForTests();
    PlayerPrefs::Reset();
    DataFolder::Reset();
    std::filesystem::remove_all(folder_);
  }

  MiningUnit& unit() { return *unit_; }
  MiningZoneSolid& field(int i) { return *fields_[i]; }
  // Puts the character on a column's spot and lets it notice the field.
  void StandAt(int field, int column) {
    fieldIndex_ = field;
    column_ = column;
    World::Get().Find("Character")->transform().SetPosition(fields_[field]->spawnPoints[column]);
    World::Get().Step(1.0 / 60);
    World::Get().Step(1.0 / 60);
  }
  // The next standing column once the current one is mined out; false when every field is empty.
  bool NextColumnIfEmpty() {
    while (fields_[fieldIndex_]->ColumnHeight(column_) == 0) {
      if (++column_ == static_cast<int>(fields_[fieldIndex_]->spawnPoints.size())) {
        column_ = 0;
        if (++fieldIndex_ == kFields) return false;
      }
      StandAt(fieldIndex_, column_);
    }
    return true;
  }

 private:
  static std::string Scene(float miningTime) {
    std::string objects = R"({"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
        {"name": "Ground", "components": [{"type": "DropItemController"}]},
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
        {"name": "Character", "position": [-50, 0, -50], "components": [
          {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
          {"type": "UserUnit"},
          {"type": "PlayerMovement", "applyUserControls": false},
          {"type": "BackPackController", "thingContainerType": "UserUnit"},
          {"type": "DropItemPickUpUnit"},
          {"type": "MiningUnit", "miningTime": )" + std::to_string(miningTime) + "}]}";
    // Fields on a grid 12 apart, spawners in a row beyond them.
    for (int i = 0; i < kFields; ++i)
      objects += R"(, {"name": "Field)" + std::to_string(i) + R"(", "template": "Templates/Mining/StoneField",
          "position": [)" + std::to_string(12 * (i % 8)) + ", 0, " + std::to_string(12 * (i / 8)) + "]}";
    const char* spawners[] = {"TreeSpawner", "RockSpawner", "BushSpawner"};
    for (int i = 0; i < kSpawners; ++i)
      objects += R"(, {"name": "Spawner)" + std::to_string(i) + R"(", "template": "Templates/Mining/)" +
                 spawners[i % 3] + R"(", "position": [)" + std::to_string(14 * (i % 10)) + ", 0, " +
                 std::to_string(80 + 14 * (i / 10)) + "]}";
    return R"({"objects": [)" + objects + "]}";
  }

  std::string folder_;
  MiningUnit* unit_ = nullptr;
  std::vector<MiningZoneSolid*> fields_;
  int fieldIndex_ = 0;
  int column_ = 0;
};

// The character stands at a field and mines it at its usual rhythm of one hit a second.
void BM_MiningLevelFrame(benchmark::State& state) {
  MiningLevel level(1);
  for (auto _ : state) {
    World::Get().Step(1.0 / 60);
    if (!level.NextColumnIfEmpty()) state.SkipWithError("every field is mined out");
  }
  state.counters["mining"] = level.unit().CurrentStage() == MiningUnit::MiningStage::Mining;
  int zones = 0;
  for (auto* spawner : World::Get().FindObjectsOfType<MiningZoneSpawner>())
    zones += static_cast<int>(spawner->GetActiveZones().size());
  state.counters["spawned_zones"] = zones;
}
BENCHMARK(BM_MiningLevelFrame)->Unit(benchmark::kMicrosecond);

// The worst frame: a hit in every frame, each taking a block out of a field and dropping it.
void BM_MiningHitEveryFrame(benchmark::State& state) {
  MiningLevel level(0);
  int hits = 0;
  level.unit().OnSpawnItem = [&] { ++hits; };
  for (auto _ : state) {
    World::Get().Step(1.0 / 60);
    state.PauseTiming();
    bool more = level.NextColumnIfEmpty();
    state.ResumeTiming();
    if (!more) {
      state.SkipWithError("every field is mined out");
      break;
    }
  }
  state.counters["hits_per_frame"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MiningHitEveryFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
}  // namespace by
