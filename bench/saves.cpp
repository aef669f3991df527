// A large biome's save record through the MS-NRBF codec: 50 patterns of 500 nodes, 20 factories, 10 solid
// mining zones of 64 columns and 5 backpacks. Each of encode and decode should stay under 1 ms; the file
// size is reported as "bytes".
#include <benchmark/benchmark.h>

#include <numeric>

#include "core/save_data_codec.h"
#include "core/save_records.h"

namespace by {
namespace {

GameSaveData LargeBiome() {
  GameSaveData d;
  for (int p = 0; p < 50; ++p) {
    std::vector<std::int32_t> filled(499);  // all but the last node: not complete yet
    std::iota(filled.begin(), filled.end(), 0);
    d.AddPattern("Patterns/Meadow/Building_" + std::to_string(p), {false, std::move(filled)});
  }
  for (int f = 0; f < 20; ++f)
    d.AddFactory("Factories/Factory_" + std::to_string(f), {std::vector<std::int32_t>{f, 12, 3}, std::vector<std::int32_t>{40}});
  for (int z = 0; z < 10; ++z) d.AddMiningZoneSolid("StoneZone_" + std::to_string(z), {std::vector<std::uint8_t>(64, 3)});
  const char* kinds[] = {"Things/Logs", "Things/Planks", "Things/Stone", "Things/Wool", "Things/Bricks"};
  for (int b = 0; b < 5; ++b) {
    std::vector<BackPackSaveData::ThingsInfo> carried;
    for (const char* kind : kinds) carried.push_back({kind, 5 + b});
    d.AddBackPack("Farmer_" + std::to_string(b) + "Bpck", {std::move(carried)});
  }
  for (int f = 0; f < 5; ++f) d.AddFarm("Farms/Farm_" + std::to_string(f), {7});
  return d;
}

void BM_EncodeLargeBiome(benchmark::State& state) {
  GameSaveData d = LargeBiome();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = EncodeSaveData(d);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeLargeBiome)->Unit(benchmark::kMicrosecond);

void BM_DecodeLargeBiome(benchmark::State& state) {
  auto encoded = EncodeSaveData(LargeBiome());
  for (auto _ : state) {
    GameSaveData d = DecodeSaveData(encoded);
    benchmark::DoNotOptimize(d);
  }
  state.counters["bytes"] = static_cast<double>(encoded.size());
}
BENCHMARK(BM_DecodeLargeBiome)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
