// Runs the game binary headless as a person would and reads its trace.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// `code` holds what std::system returned, not a decoded exit status: on POSIX a program that exits
// with 2 gives 512 here. The tests therefore compare it only with 0, which does mean a normal exit
// with status 0.
struct GameRun {
  int code = -1;
  std::vector<nlohmann::json> trace;
};

// Runs the program to its end through the shell, then reads its trace. `args` is pasted in
// unquoted, so a value with a space or semicolon must bring its own quotes. The data folder under
// `dir` is kept between calls, so a second call with the same `dir` continues from the stored
// progress.
GameRun RunGame(const std::string& args, const fs::path& dir) {
  fs::create_directories(dir);
  fs::path trace = dir / "t.jsonl";
  std::string cmd = std::string("'") + BLOCKYARD_APP + "' --headless --trace '" + trace.string() + "' --data-dir '" +
                    (dir / "data").string() + "' " + args + " > '" + (dir / "out.txt").string() + "' 2>&1";
  GameRun r;
  r.code = std::system(cmd.c_str());
  std::ifstream f(trace);
  // A line that is not valid JSON throws here and fails the test, while a missing trace file just
  // leaves the trace empty.
  for (std::string line; std::getline(f, line);) r.trace.push_back(nlohmann::json::parse(line));
  return r;
}

// Gives the position of the first match, so comparing two results compares the order of events. An
// empty `scene` accepts an event whatever its scene; -1 means there was none and must be ruled out
// before indexing.
int IndexOf(const GameRun& r, const std::string& event, const std::string& scene = "") {
  for (size_t i = 0; i < r.trace.size(); ++i)
    if (r.trace[i]["event"] == event && (scene.empty() || r.trace[i].value("scene", "") == scene))
      return static_cast<int>(i);
  return -1;
}

std::vector<nlohmann::json> All(const GameRun& r, const std::string& event) {
  std::vector<nlohmann::json> out;
  for (auto& e : r.trace)
    if (e["event"] == event) out.push_back(e);
  return out;
}

// Each stored value is an object keyed by its type, which is why callers go on to read ["int"]. A
// missing or broken prefs.json throws.
nlohmann::json StoredPrefs(const fs::path& dir) {
  std::ifstream f(dir / "data" / "prefs.json");
  return nlohmann::json::parse(f)["values"];
}

// The process id keeps test processes running at the same time apart. The folder is only cleared,
// not created: RunGame creates it, and a test that writes a file first must do so itself.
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
  // These are fatal because the positions index the trace below: with init at least 0, the rising
  // chain also rules out -1 for the other two.
  ASSERT_GE(init, 0);
  ASSERT_GT(sdk, init);
  ASSERT_GT(next, sdk);
  // The wait between the SDK and the load is 0.1 s of real time (6 frames at 1/60 s).
  EXPECT_NEAR(r.trace[next]["frame"].get<int>() - r.trace[sdk]["frame"].get<int>(), 6, 1);
  ASSERT_FALSE(r.trace.empty());
  EXPECT_EQ(r.trace.back()["event"], "quit");
  // 5 s at 60 frames a second are 300 frames.
  EXPECT_EQ(r.trace.back()["frames"], 300);
  // A failed ASSERT returns before this, leaving the trace and the program's output in the folder
  // to look at.
  fs::remove_all(dir);
}

// The level flow as someone trying it sees it: the debug finish ends each level, presses continue, and
// the next run of the program picks up where this one stopped.
TEST(HeadlessRun, FinishAfterPlaysThroughTheFirstLevelAndTheNextRunContinues) {
  fs::path dir = TempDir("finish");
  GameRun first = RunGame("--seconds 20 --finish-after 2", dir);
  EXPECT_EQ(first.code, 0);
  int init = IndexOf(first, "scene_loaded", "Init");
  int level1 = IndexOf(first, "scene_loaded", "Meadow_1");
  int finish = IndexOf(first, "debug_finish", "Meadow_1");
  int paid = IndexOf(first, "balance");
  int advanced = IndexOf(first, "level_index");
  int pressed = IndexOf(first, "debug_continue");
  int level2 = IndexOf(first, "scene_loaded", "Meadow_2");
  // The payment and the index change may come in either order, but both must fall between the
  // finish and the continue press.
  ASSERT_TRUE(init >= 0 && level1 > init && finish > level1 && paid > finish && advanced > finish &&
              pressed > paid && pressed > advanced && level2 > pressed)
      << init << " " << level1 << " " << finish << " " << paid << " " << advanced << " " << pressed << " " << level2;
  // No interstitial for the first load of a run, nor for the load the rating prompt came before.
  int asked = IndexOf(first, "interstitial_asked");
  EXPECT_TRUE(asked == -1 || asked > level2) << asked;
  EXPECT_EQ(first.trace[advanced]["index"], 1);
  EXPECT_GT(first.trace[paid]["balance"].get<int>(), 0);
  auto states = All(first, "game_state");
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[0]["state"], "InGame");
  EXPECT_EQ(states[0]["scene"], "Meadow_1");
  EXPECT_EQ(states[1]["state"], "Finished");
  // The message after << is evaluated only on failure, so the trace is not indexed with -1 when
  // there is no error.
  EXPECT_EQ(IndexOf(first, "error"), -1) << first.trace[IndexOf(first, "error")].dump();

  // The next process reads the stored position and balance: it opens the level the first run reached.
  nlohmann::json prefs = StoredPrefs(dir);
  int index = prefs["PP_CLDNX"]["int"];
  // The run may finish more than one level, so the store is compared with the last event of each
  // kind, not the first.
  EXPECT_EQ(index, All(first, "level_index").back()["index"]);
  EXPECT_EQ(prefs["Fpsfmnk"]["int"], All(first, "balance").back()["balance"]);
  const std::vector<std::string> sequence = {"Meadow_1", "Meadow_2",   "Meadow_Race", "Meadow_3", "Meadow_4",
                                             "WorldMap", "Frost_1",    "Frost_Race",  "Frost_2",  "Frost_3",
                                             "WorldMap", "Endless_1",  "Endless_2"};
  ASSERT_LT(index, static_cast<int>(sequence.size()));
  // Without --finish-after no level is finished for the test, so the balance must come out
  // unchanged. The two loads are Init and the level at the stored index: an index of 2 opens
  // Meadow_Race.
  GameRun second = RunGame("--seconds 5", dir);
  EXPECT_EQ(second.code, 0);
  auto loads = All(second, "scene_loaded");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1]["scene"], sequence[index]);
  EXPECT_EQ(StoredPrefs(dir)["Fpsfmnk"], prefs["Fpsfmnk"]);
  fs::remove_all(dir);
}

// Every text field of the remote record holds broken JSON: each consumer says so once, keeps its
// defaults, and the game still plays its levels.
TEST(HeadlessRun, BrokenRemoteDocumentsAreLoggedOnceEachAndTheGamePlaysOn) {
  fs::path dir = TempDir("remote");
  fs::create_directories(dir);
  nlohmann::json remote = nlohmann::json::object();
  for (const char* field : {"levels", "interstitialsInfo", "rewardedInfo", "adsFadeInfo", "resourcesTakeInfo", "trashInfo",
                            "increasedData", "adsBonusData", "cameraData", "upgradesRemoteData", "gemsData", "abInfo",
                            "arrowData", "patternStagesData", "questsBuildingsLockMode"})
    remote[field] = "{\"broken\": [";
  // The outer document stays valid JSON, since each broken text is an escaped string in it;
  // parsing fails only when a field's own text is read.
  std::ofstream(dir / "remote.json") << remote.dump();
  GameRun r = RunGame("--seconds 20 --finish-after 2 --remote-config '" + (dir / "remote.json").string() + "'", dir);
  EXPECT_EQ(r.code, 0);
  EXPECT_GE(IndexOf(r, "scene_loaded", "Meadow_2"), 0) << "the built-in level sequence stays";
  std::map<std::string, int> counts;
  for (auto& e : All(r, "error")) {
    std::string message = e["message"];
    // Messages are counted by the text before their first colon, or whole if they have none.
    ++counts[message.substr(0, message.find(':'))];
  }
  std::map<std::string, int> expected = {
      {"Parce levels info, wrong json", 1},           {"GemsMathController", 1},
      {"ABController", 1},                            {"ParsedRemotePatternStagesData.Parse error", 1},
      {"ParsedRemoteData", 1},                        {"ResourcesTakeController", 1},
      {"IncreasedPatternsController", 1},             {"RemoteCameraController", 1},
      {"CharacterUpgradesController", 1},            {"InterstitialsController", 1},
      {"RewardedController", 1},                     {"AdsFadeController", 1},
      {"AdsBonusBehaviourController", 1},            {"DestinationArrowRemoteDataController", 1}};
  // Comparing whole maps also catches a repeated message or one from an unexpected source.
  EXPECT_EQ(counts, expected);
  EXPECT_FALSE(All(r, "balance").empty());  // the level's own reward was paid
  fs::remove_all(dir);
}

TEST(HeadlessRun, RejectsBadArguments) {
  fs::path dir = TempDir("args");
  // The last entry keeps its single quotes so that the shell passes the semicolon on instead of
  // ending the command there.
  for (const char* bad : {"--frames", "--frames -3", "--seconds 1 --frames 2", "--finish-after -1", "--wat",
                          "--window 390", "--window 0x844", "--window 390x844x3", "--ads", "--ads None",
                          "--ads fill=2", "--ads fill=0.5,fill=0.5", "--ads wat=1", "--ads fill=", "--ads fill=0.5,",
                          "--ads length=0", "--ads load=-1", "--ads fail=nan", "--ads 'fill=0.5;load=1'"}) {
    GameRun r = RunGame(bad, dir);
    EXPECT_NE(r.code, 0) << bad;
  }
  fs::remove_all(dir);
}

}  // namespace
