// The reward ladder counts every finished level, of both kinds, and survives the program's restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program_run.h"

namespace by::test {
namespace {

namespace fs = std::filesystem;

int Paid(const ProgramRun& r) {
  int balance = 0;
  for (auto& e : r.trace)
    if (e["event"] == "balance") balance = e["balance"];
  return balance;
}

TEST(RewardLadderRun, ABuildingLevelMovesTheLadderAndTheNextProcessesRacePaysTheNextStep) {
  fs::path dir = RunFolder("ladder");
  fs::create_directories(dir / "data");
  // From the meadow's second level, the last building level before the race.
  std::ofstream(dir / "data" / "prefs.json")
      << R"({"format": "blockyard-prefs", "version": 1, "values": {"PP_CLDNX": {"int": 1}}})";
  ProgramRun building = RunProgram("--seconds 8 --finish-after 2", dir);
  ASSERT_EQ(building.exit, 0);
  nlohmann::json stored = StoredValues(dir);
  EXPECT_EQ(stored["lstnrdwdnswddd"], 1);
  EXPECT_EQ(stored["PP_CLDNX"], 2);
  int afterBuilding = stored["Fpsfmnk"];

  ProgramRun race = RunProgram("--seconds 12 --finish-after 2", dir);
  ASSERT_EQ(race.exit, 0);
  bool raced = false, started = false;
  for (auto& e : race.trace) {
    raced = raced || (e["event"] == "scene_loaded" && e["scene"] == "Meadow_Race");
    started = started || e["event"] == "race_started";
  }
  EXPECT_TRUE(raced && started);
  stored = StoredValues(dir);
  EXPECT_EQ(stored["lstnrdwdnswddd"], 2);
  // The ladder's second step (200), not its first: the building level took the first.
  EXPECT_EQ(Paid(race) - afterBuilding, 200);
  EXPECT_EQ(stored["Fpsfmnk"], Paid(race));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace by::test
