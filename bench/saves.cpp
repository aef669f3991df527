// A large biome's save record through the MS-NRBF codec: 50 patterns of 500 nodes, 20 factories, 10 solid
// mining zones of 64 columns and 5 backpacks; the file size is reported as "bytes". With Mono installed the
// same file goes through .NET's BinaryFormatter in the same run (saves_dotnet.cs): "dotnet_us" is its time
// per operation and "x_dotnet" how many times faster ours is.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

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

// Seconds per operation of the BinaryFormatter on our file of the record; zero without Mono.
struct DotNetTimes {
  double serialize = 0;
  double deserialize = 0;
  std::string error;  // Mono failed, or wrote other bytes than ours
};

#ifdef BLOCKYARD_DOTNET_BENCH
constexpr int kDotNetIterations = 1000;

DotNetTimes MeasureDotNet() {
  namespace fs = std::filesystem;
  fs::path file = fs::temp_directory_path() / ("blockyard-bench-saves-" + std::to_string(::getpid()) + ".bin");
  auto bytes = EncodeSaveData(LargeBiome());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::string command = std::string(BLOCKYARD_MONO) + " " + BLOCKYARD_DOTNET_BENCH + " " + file.string() + " " +
                        std::to_string(kDotNetIterations);
  std::string output;
  if (FILE* mono = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, mono)) output += buffer;
    if (::pclose(mono) != 0) output.clear();
  }
  fs::remove(file);
  DotNetTimes times;
  std::istringstream lines(output);
  std::string name;
  double value = 0;
  int same = 0;
  while (lines >> name >> value) {
    if (name == "serialize_us") times.serialize = value * 1e-6;
    if (name == "deserialize_us") times.deserialize = value * 1e-6;
    if (name == "same_bytes") same = static_cast<int>(value);
  }
  if (times.serialize <= 0 || times.deserialize <= 0) times.error = "Mono did not run: " + command;
  else if (same != 1) times.error = "Mono's BinaryFormatter writes other bytes than ours";
  return times;
}
#else
DotNetTimes MeasureDotNet() { return {}; }
#endif

const DotNetTimes& DotNet() {
  static const DotNetTimes times = MeasureDotNet();
  return times;
}

// Times the loop itself so the ratio compares wall-clock times, as Mono's stopwatch does.
template <class F>
void Run(benchmark::State& state, double dotNetSeconds, F operation) {
  if (!DotNet().error.empty()) return state.SkipWithError(DotNet().error.c_str());
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) operation();
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (dotNetSeconds <= 0 || state.iterations() == 0) return;
  state.counters["dotnet_us"] = dotNetSeconds * 1e6;
  state.counters["x_dotnet"] = dotNetSeconds / (elapsed.count() / static_cast<double>(state.iterations()));
}

void BM_EncodeLargeBiome(benchmark::State& state) {
  GameSaveData d = LargeBiome();
  std::size_t bytes = 0;
  Run(state, DotNet().serialize, [&] {
    auto encoded = EncodeSaveData(d);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  });
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeLargeBiome)->Unit(benchmark::kMicrosecond);

void BM_DecodeLargeBiome(benchmark::State& state) {
  auto encoded = EncodeSaveData(LargeBiome());
  Run(state, DotNet().deserialize, [&] {
    GameSaveData d = DecodeSaveData(encoded);
    benchmark::DoNotOptimize(d);
  });
  state.counters["bytes"] = static_cast<double>(encoded.size());
}
BENCHMARK(BM_DecodeLargeBiome)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
