// Runs the game binary headless as a person would and reads its trace.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code = -1;
  std::vector<nlohmann::json> trace;
};

GameRun RunGame(const std::string& args, const fs::path& dir) {
  fs::create_directories(dir);
  fs::path trace = dir / "t.jsonl";
  std::string cmd = std::string("'") + BLOCKYARD_APP + "' --headless --trace '" + trace.string() + "' --data-dir '" +
                    (dir / "data").string() + "' " + args + " > '" + (dir / "out.txt").string() + "' 2>&1";
  GameRun r;
  r.code = std::system(cmd.c_str());
  std::ifstream f(trace);
  for (std::string line; std::getline(f, line);) r.trace.push_back(nlohmann::json::parse(line));
  return r;
}

int IndexOf(const GameRun& r, const std::string& event, const std::string& scene = "") {
  for (size_t i = 0; i < r.trace.size(); ++i)
    if (r.trace[i]["event"] == event && (scene.empty() || r.trace[i].value("scene", "") == scene))
      return static_cast<int>(i);
  return -1;
}

fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("blockyard-app-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  return d;
}

TEST(HeadlessRun, StartsUpThroughInitToTheFirstLoad) {
  fs::path dir = TempDir("start");
  GameRun r = RunGame("--seconds 5", dir);
  EXPECT_EQ(r.code, 0);
  int init = IndexOf(r, "scene_loaded", "Init");
  int sdk = IndexOf(r, "sdk_initialized");
  int next = IndexOf(r, "load_next");
  ASSERT_GE(init, 0);
  ASSERT_GT(sdk, init);
  ASSERT_GT(next, sdk);
  // The wait between the SDK and the load is 0.1 s of real time (6 frames at 1/60 s).
  EXPECT_NEAR(r.trace[next]["frame"].get<int>() - r.trace[sdk]["frame"].get<int>(), 6, 1);
  ASSERT_FALSE(r.trace.empty());
  EXPECT_EQ(r.trace.back()["event"], "quit");
  EXPECT_EQ(r.trace.back()["frames"], 300);
  fs::remove_all(dir);
}

TEST(HeadlessRun, RejectsBadArguments) {
  fs::path dir = TempDir("args");
  for (const char* bad : {"--frames", "--frames -3", "--seconds 1 --frames 2", "--wat"}) {
    GameRun r = RunGame(bad, dir);
    EXPECT_NE(r.code, 0) << bad;
  }
  fs::remove_all(dir);
}

}  // namespace
