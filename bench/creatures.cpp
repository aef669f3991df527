// A frame of a level full of creatures: 20 farmers of one farm working a wood, 20 zombies hunting the
// player and 20 sheep grazing, all walking along navigation-mesh paths round a few walls.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "creatures/storage_farmer_ai_controller.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "production/farm_controller.h"

namespace by {
namespace {

// std::to_string writes six decimals, so At(-2.5f, 25) gives [-2.500000, 0, 25.000000], which JSON
// accepts.
std::string At(float x, float z) { return "[" + std::to_string(x) + ", 0, " + std::to_string(z) + "]"; }

std::string Level() {
  std::string objects = R"({"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
    {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "DropItemController"},
      {"type": "BoxCollider", "size": [60, 1, 60]}]},
    {"name": "Player", "position": [0, 0, -20], "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}, {"type": "UserUnit"},
      {"type": "BackPackController"}]},
    {"name": "Wood", "template": "Templates/Mining/TreeSpawner", "position": [12, 0, 12]},
    {"name": "Farm", "template": "Templates/Production/Meadow/Meadow_2_LogFarm", "position": [-12, 0, 12]})";
  // Centres at x -15, -5, 5 and 15 and a width of 6 leave gaps of 4 between the walls. The row
  // lies on z 0, between the zombies at z 25 and the player at z -20, so many straight ways are
  // blocked.
  for (int i = 0; i < 4; ++i)
    objects += R"(, {"name": "Wall", "position": )" + At(-15.0f + 10 * i, 0) +
               R"(, "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [6, 2, 1]}]})";
  // Both rows run from x -25 to 22.5 in steps of 2.5; the sheep start on the player's side of the
  // walls.
  for (int i = 0; i < 20; ++i) {
    objects += R"(, {"name": "Zombie", "template": "Templates/Creatures/Zombie", "position": )" +
               At(-25.0f + 2.5f * i, 25) + "}";
    objects += R"(, {"name": "Sheep", "template": "Templates/Creatures/Sheep", "position": )" +
               At(-25.0f + 2.5f * i, -10) + "}";
  }
  return R"({"objects": [)" + objects + "]}";
}

void BM_CreaturesFrame(benchmark::State& state) {
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  World::Get().BuildScene("Creatures", "Creatures.json", nlohmann::json::parse(Level()));
  World::Get().Step(1.0 / 60);
  // Adds 19 to the farm's first farmer to make 20; the counter set after the timed loop reports
  // how many there really are.
  World::Get().FindObjectOfType<FarmController>()->OnSeveralFarmersAdded(19);
  // These 720 steps are 12 seconds of game time and stay outside the timed loop, so the start-up
  // does not count.
  for (int i = 0; i < 60 * 12; ++i) World::Get().Step(1.0 / 60);  // every farmer out, every creature on its way
  for (auto _ : state) World::Get().Step(1.0 / 60);
  state.counters["farmers"] = static_cast<double>(World::Get().FindObjectsOfType<StorageFarmerAIController>().size());
  // The library may call this function several times with different iteration counts, so each call
  // clears the world and the game for the next.
  World::Reset();
  Game::ResetForTests();
}
BENCHMARK(BM_CreaturesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
