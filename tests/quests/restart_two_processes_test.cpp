// The game played part-way by the bot in one process, then started again in a second: the level comes
// back on the same quest with the progress it had.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> RunGame(const std::string& args, const fs::path& dir, const std::string& name) {
  fs::path trace = dir / (name + ".jsonl");
  std::string cmd = std::string("'") + BLOCKYARD_APP + "' --headless --trace '" + trace.string() + "' --data-dir '" +
                    (dir / "data").string() + "' " + args + " > '" + (dir / (name + ".txt")).string() + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<nlohmann::json> events;
  std::ifstream f(trace);
  for (std::string line; std::getline(f, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& trace, const std::string& event) {
  std::vector<nlohmann::json> out;
  for (const auto& e : trace)
    if (e["event"] == event) out.push_back(e);
  return out;
}

TEST(QuestsRestart, SecondProcessComesBackOnTheSameQuestWithItsProgress) {
  fs::path dir = fs::temp_directory_path() / ("blockyard-quests-restart-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The first level's second quest (stone into the cabin) is under way after 70 s of play.
  auto first = RunGame("--autoplay --seconds 70", dir, "first");
  auto started = Named(first, "quest_started");
  ASSERT_GE(started.size(), 2u);
  const nlohmann::json& last = started.back();
  ASSERT_EQ(Named(first, "quest_completed").size(), started.size() - 1) << "the last quest is still open";

  auto second = RunGame("--seconds 8", dir, "second");
  auto again = Named(second, "quest_started");
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again.front()["name"], last["name"]);
  EXPECT_EQ(again.front()["scene"], last["scene"]);
  // What the first run did on that quest is kept: its stored value.
  EXPECT_GT(again.front()["value"].get<int>(), last["value"].get<int>());
  EXPECT_TRUE(Named(second, "error").empty()) << Named(second, "error").front().dump();
  fs::remove_all(dir);
}

}  // namespace
