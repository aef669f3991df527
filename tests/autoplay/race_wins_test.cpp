// The autoplay bot against the default bots, race by race over seeded runs: each run starts at the race
// with an empty data folder otherwise, and the bot must win most of them. The count is printed. Neither it
// nor the rival bots fall, and it never walks through a gate that takes blocks.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/shipped_levels.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kSeeds = 5;

struct Result {
  int code = -1;
  int place = 0;  // the player's pedestal, 0 when the race never finished
  int falls = 0;     // the player's falls into the water
  int botFalls = 0;  // the bots' falls: they keep to the islands and bridges
  int losses = 0;    // gates the player walked through that took blocks from it
};

Result RaceOnce(int levelIndex, int seed) {
  fs::path dir = fs::temp_directory_path() / ("blockyard-race-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "prefs.json") << R"({"format": "blockyard-prefs", "version": 1, "values": {"PP_CLDNX": {"int": )"
                                             << levelIndex << "}}}";
  std::string cmd = std::string("'") + BLOCKYARD_APP + "' --headless --autoplay --autoplay-levels 1 --seed " +
                    std::to_string(seed) + " --data-dir '" + (dir / "data").string() + "' --trace '" +
                    (dir / "t.jsonl").string() + "' > /dev/null 2>&1";
  Result r;
  r.code = std::system(cmd.c_str());
  std::ifstream trace(dir / "t.jsonl");
  for (std::string line; std::getline(trace, line);) {
    json e = json::parse(line);
    if (e["event"] == "racer_finished" && e["player"] == true) r.place = e["place"];
    if (e["event"] == "racer_fell") ++(e["player"] == true ? r.falls : r.botFalls);
    if (e["event"] == "gate_used" && e["racer"] == "Player" && e["after"] < e["before"]) ++r.losses;
  }
  fs::remove_all(dir);
  return r;
}

TEST(RaceWins, TheBotWinsMostSeededRacesOfEachBiome) {
  const by::test::ShippedLevels& shipped = by::test::Shipped();
  for (int index : shipped.raceIndices) {
    const std::string& name = shipped.names[index];
    SCOPED_TRACE(name);
    int wins = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      Result r = RaceOnce(index, seed);
      EXPECT_EQ(r.code, 0) << "seed " << seed;
      EXPECT_GT(r.place, 0) << "seed " << seed << ": the race never finished";
      EXPECT_EQ(r.falls, 0) << "seed " << seed << ": the bot fell into the water";
      EXPECT_EQ(r.botFalls, 0) << "seed " << seed << ": a rival bot fell";
      EXPECT_EQ(r.losses, 0) << "seed " << seed << ": the bot walked through a gate that took blocks";
      wins += r.place == 1;
    }
    std::cout << "race wins: " << name << " " << wins << " of " << kSeeds << " seeded runs\n";
    EXPECT_GT(wins * 2, kSeeds) << "the bot must win most races";
  }
  EXPECT_EQ(shipped.raceIndices.size(), 2u) << "a race in each game biome";
}

}  // namespace
