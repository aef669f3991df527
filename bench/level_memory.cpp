// Resident memory over a long session: the game plays 2,000 levels headless, each finished after half a
// second of game time, and its resident set is read at the 100th and at the 2,000th finish (the game is
// stopped while it is read). The difference should stay under 0.5 MB: a level leaves nothing behind.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int kEarly = 100;
constexpr int kLate = 2000;
constexpr double kAllowedGrowthMb = 0.5;

double ResidentMb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}

pid_t StartGame(const fs::path& dir) {
  std::string levels = std::to_string(kLate + 10);  // still running at the last count
  std::string data = (dir / "data").string(), trace = (dir / "trace.jsonl").string(), out = (dir / "out.txt").string();
  pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(out.c_str(), "a", stderr)) _exit(127);
    execl(BLOCKYARD_APP, BLOCKYARD_APP, "--headless", "--autoplay-levels", levels.c_str(), "--finish-after", "0.5",
          "--data-dir", data.c_str(), "--trace", trace.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Follows the trace as it grows; answers the number of the last finished level, or -1 once the game ended.
class FinishWatcher {
 public:
  FinishWatcher(pid_t pid, fs::path trace) : pid_(pid), path_(std::move(trace)) {}
  int WaitFor(int level) {
    while (finished_ < level) {
      if (!ReadMore()) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return finished_;
  }

 private:
  bool ReadMore() {
    std::ifstream f(path_);
    f.seekg(offset_);
    bool any = false;
    for (std::string line; std::getline(f, line);) {
      if (f.eof()) break;  // a line still being written
      offset_ += static_cast<std::streamoff>(line.size() + 1);
      any = true;
      auto e = nlohmann::json::parse(line, nullptr, false);
      if (e.is_object() && e.value("event", "") == "autoplay_finish") finished_ = e.value("level", finished_);
    }
    return any;
  }
  pid_t pid_;
  fs::path path_;
  std::streamoff offset_ = 0;
  int finished_ = 0;
};

double ResidentAt(pid_t pid, FinishWatcher& watcher, int level) {
  if (watcher.WaitFor(level) < 0) return -1;
  kill(pid, SIGSTOP);
  double mb = ResidentMb(pid);
  kill(pid, SIGCONT);
  return mb;
}

void BM_ResidentMemoryOver2000Levels(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("blockyard-level-memory-" + std::to_string(getpid()));
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    pid_t pid = StartGame(dir);
    FinishWatcher watcher(pid, dir / "trace.jsonl");
    double early = ResidentAt(pid, watcher, kEarly);
    double late = early < 0 ? -1 : ResidentAt(pid, watcher, kLate);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (late < 0) {
      state.SkipWithError(("the game ended early; see " + (dir / "out.txt").string()).c_str());
      return;
    }
    state.counters["rss_at_100_MB"] = early;
    state.counters["rss_at_2000_MB"] = late;
    state.counters["growth_MB"] = late - early;
    std::printf("resident memory: %.2f MB at level %d, %.2f MB at level %d, growth %.2f MB (%s %.1f MB)\n", early,
                kEarly, late, kLate, late - early, late - early <= kAllowedGrowthMb ? "within" : "ABOVE",
                kAllowedGrowthMb);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_ResidentMemoryOver2000Levels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
