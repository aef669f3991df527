// Stops the game at every file rename of a short run (the data folder's fault hook: killed, or the write
// failing as on a full disk) and starts it again on what was left, as a player whose phone died would.
// Whatever the moment, the stored progress is never older than the last write that completed, the coins
// always match the levels finished (a reward is never paid twice nor lost), and the next run starts
// clean on it.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/sanitized.h"

// Named: the folder's test files are compiled as one unit.
namespace fault_injection {
namespace {

namespace fs = std::filesystem;

// Each level is finished 2 s after it starts: 24 s of game time finish three levels and start a fourth.
constexpr const char* kRun = "--seconds 24 --finish-after 2";
// Far more renames than such a run makes; a sweep that reaches it has lost its end.
constexpr int kMaxRenames = 400;

// Under the sanitizer the sweeps take every third rename (the plain build takes every one).
constexpr int kSweepStep = kSanitized ? 3 : 1;

struct Outcome {
  bool killed = false;
  int code = -1;
  std::vector<nlohmann::json> trace;
  std::vector<nlohmann::json> All(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (auto& e : trace)
      if (e["event"] == event) out.push_back(e);
    return out;
  }
};

Outcome RunGame(const fs::path& dir, const std::string& args, const std::string& fault = "") {
  fs::path trace = dir / "t.jsonl";
  fs::remove(trace);
  std::string env = fault.empty() ? "" : "BLOCKYARD_FAULT_AT_RENAME=" + fault + " ";
  std::string cmd = env + "'" + BLOCKYARD_APP + "' --headless --trace '" + trace.string() + "' --data-dir '" +
                    (dir / "data").string() + "' " + args + " > '" + (dir / "out.txt").string() + "' 2>&1";
  int status = std::system(cmd.c_str());
  Outcome r;
  // The shell reports a child killed by a signal as 128 + the signal.
  r.killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream f(trace);
  // A killed run may end in a torn line.
  for (std::string line; std::getline(f, line);) {
    auto e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_discarded()) r.trace.push_back(e);
  }
  return r;
}

struct Progress {
  int level = 0;
  int coins = 0;
  bool operator==(const Progress&) const = default;
};

std::optional<nlohmann::json> ReadJson(const fs::path& file) {
  std::ifstream f(file);
  if (!f) return std::nullopt;
  auto j = nlohmann::json::parse(f, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// What the next run reads: the store, or its last-good copy when the store is unreadable.
Progress Stored(const fs::path& dir) {
  auto doc = ReadJson(dir / "data" / "prefs.json");
  if (!doc) doc = ReadJson(dir / "data" / "prefs.json.last-good");
  if (!doc) return {};
  const auto& values = (*doc)["values"];
  auto get = [&](const char* key) { return values.contains(key) ? values[key]["int"].get<int>() : 0; };
  return {get("PP_CLDNX"), get("Fpsfmnk")};
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir / "data")) names.push_back(e.path().filename().string());
  return names;
}

bool HasTemporary(const fs::path& dir) {
  for (auto& name : Entries(dir))
    if (name.find(".tmp-") != std::string::npos) return true;
  return false;
}

bool HasSlotFile(const fs::path& dir) {
  for (auto& name : Entries(dir))
    if (name.rfind("Save_sc_", 0) == 0) return true;
  return false;
}

// The scene of the world map's level.
std::string MapScene() {
  fs::path assets = BLOCKYARD_ASSETS_DIR;
  auto config = ReadJson(assets / "GameConfig.json");
  if (!config || !(*config)["LevelsConfig"]["mapMetaInfo"].is_string()) return "";
  auto level = ReadJson(assets / ((*config)["LevelsConfig"]["mapMetaInfo"].get<std::string>() + ".json"));
  return level ? (*level)["SceneName"].get<std::string>() : "";
}

fs::path FreshDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("blockyard-fault-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "data");
  return d;
}

class FaultInjection : public ::testing::Test {
 protected:
  // A clean, longer run gives what the sequence is: the scene at each index and the balance once the
  // levels before it are paid.
  static void SetUpTestSuite() {
    fs::path dir = FreshDir("baseline");
    Outcome clean = RunGame(dir, "--seconds 64 --finish-after 2");
    ASSERT_EQ(clean.code, 0);
    balanceAt_ = {0};
    for (auto& e : clean.All("balance")) balanceAt_.push_back(e["balance"]);
    for (auto& e : clean.All("scene_loaded"))
      if (e["scene"] != "Init") scenes_.push_back(e["scene"]);
    // A visit of the world map pays nothing here (its areas start filling at the visit): the balance
    // after it is the one before it.
    for (size_t i = 0; i < scenes_.size() && i < balanceAt_.size(); ++i)
      if (scenes_[i] == MapScene()) balanceAt_.insert(balanceAt_.begin() + static_cast<long>(i) + 1, balanceAt_[i]);
    fs::remove_all(dir);
  }

  // Coins are paid only by finishing levels here: the stored balance is that of the levels before the
  // stored index, exactly.
  static void ExpectPaidOnce(const Progress& p, const std::string& when) {
    ASSERT_LT(p.level, static_cast<int>(balanceAt_.size())) << when;
    EXPECT_EQ(p.coins, balanceAt_[p.level]) << when << ": level " << p.level;
  }

  static std::vector<int> balanceAt_;
  static std::vector<std::string> scenes_;
};
std::vector<int> FaultInjection::balanceAt_;
std::vector<std::string> FaultInjection::scenes_;

TEST_F(FaultInjection, AKillAtAnyRenameLosesNoSavedProgressAndPaysNoRewardTwice) {
  ASSERT_GE(balanceAt_.size(), 7u) << "the baseline finishes the levels a sweep can reach";
  Progress previous;
  int n = 1;
  for (; n <= kMaxRenames; n += kSweepStep) {
    const std::string at = "kill at rename " + std::to_string(n);
    fs::path dir = FreshDir("kill");
    Outcome killed = RunGame(dir, kRun, "kill:" + std::to_string(n));
    if (!killed.killed) {
      EXPECT_EQ(killed.code, 0) << at;
      break;
    }
    Progress left = Stored(dir);
    ExpectPaidOnce(left, at);
    // The runs are the same up to the kill: a later kill has completed every write an earlier one had.
    EXPECT_GE(left.level, previous.level) << at;
    EXPECT_GE(left.coins, previous.coins) << at;
    previous = left;
    bool hadSlots = HasSlotFile(dir);

    Outcome next = RunGame(dir, kRun);
    ASSERT_EQ(next.code, 0) << at;
    auto loads = next.All("scene_loaded");
    ASSERT_GE(loads.size(), 2u) << at;
    ASSERT_LT(left.level, static_cast<int>(scenes_.size())) << at;
    EXPECT_EQ(loads[1]["scene"], scenes_[left.level]) << at << ": the next run goes on where the store stood";
    auto saveLoads = next.All("save_loaded");
    ASSERT_FALSE(saveLoads.empty()) << at;
    if (hadSlots && left.level < 3) {  // the first biome's slots
      EXPECT_FALSE(saveLoads[0]["file"].is_null()) << at << ": the slot files are read";
    }
    EXPECT_TRUE(next.All("error").empty()) << at << ": " << next.All("error")[0].dump();
    Progress after = Stored(dir);
    ExpectPaidOnce(after, at + ", then a whole run");
    EXPECT_GE(after.level, left.level + 1) << at;
    EXPECT_FALSE(HasTemporary(dir)) << at << ": what the kill left is cleaned at start";
    fs::remove_all(dir);
    if (HasFailure()) break;
  }
  EXPECT_GT(n, 10) << "the run makes its saves through the data folder";
  EXPECT_LE(n, kMaxRenames);
  std::printf("fault sweep: the run makes fewer than %d renames; killed at every %d\n", n, kSweepStep);
}

// One write failing (a full disk for a moment): logged once, the game plays on and what the store
// holds at the end still pays each level once.
TEST_F(FaultInjection, AWriteFailingAtAnyRenameIsLoggedOnceAndPaysNoRewardTwice) {
  int n = 1;
  for (; n <= kMaxRenames; n += kSweepStep) {
    const std::string at = "failure at rename " + std::to_string(n);
    fs::path dir = FreshDir("fail");
    Outcome run = RunGame(dir, kRun, "fail:" + std::to_string(n));
    ASSERT_EQ(run.code, 0) << at;
    auto errors = run.All("error");
    if (errors.empty()) {  // past the run's last rename
      fs::remove_all(dir);
      break;
    }
    ASSERT_EQ(errors.size(), 1u) << at << ": " << errors[1].dump();
    EXPECT_EQ(errors[0]["message"].get<std::string>().rfind("The file could not be written: ", 0), 0u) << at;
    ExpectPaidOnce(Stored(dir), at);
    EXPECT_FALSE(HasTemporary(dir)) << at;
    fs::remove_all(dir);
    if (HasFailure()) break;
  }
  EXPECT_GT(n, 10);
  EXPECT_LE(n, kMaxRenames);
}

}  // namespace
}  // namespace fault_injection
