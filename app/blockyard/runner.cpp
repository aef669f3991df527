#include "app/blockyard/runner.h"

#include <cstdio>

#include "core/game.h"
#include "core/nuvoro_app.h"
#include "platform/backend/backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

std::unique_ptr<Backend> MakeBackend(const RunOptions& o) {
#ifdef BLOCKYARD_HAS_WINDOW
  if (!o.headless)
    if (auto w = CreateWindowBackend()) return w;
  if (!o.headless) std::fprintf(stderr, "blockyard: no display could be opened; running headless\n");
#else
  if (!o.headless) std::fprintf(stderr, "blockyard: built without a window; running headless\n");
#endif
  return CreateHeadlessBackend();
}

// Headless runs print where they are every few seconds of game time.
class ProgressPrinter {
 public:
  void Frame() {
    if (Time::time() < next_) return;
    next_ = Time::time() + 5.0;
    std::printf("[%7.1fs] scene=%s\n", Time::time(), World::Get().activeSceneName().c_str());
    std::fflush(stdout);
  }

 private:
  double next_ = 0;
};

void StartServices(const RunOptions& o) {
  Random::Seed(o.seed);
  if (!o.assetsDir.empty()) Resources::SetRoot(o.assetsDir);
  if (!o.tracePath.empty() && !Trace::Open(o.tracePath))
    std::fprintf(stderr, "blockyard: cannot write the trace %s\n", o.tracePath.c_str());
  Log::SetSink([](const LogEntry& e) {
    if (e.level == LogLevel::Error) Trace::Event("error", {{"message", e.message}});
  });
  if (!o.remoteConfig.empty()) Sdk::SetRemoteConfigFile(o.remoteConfig);
  NuvoroApp::init();
  Game::Init();
}

bool LimitReached(const RunOptions& o, long long frames, double elapsed) {
  if (o.frames) return frames >= *o.frames;
  if (o.seconds) return elapsed >= *o.seconds - 1e-9;
  return false;
}

}  // namespace

int Run(const RunOptions& o) {
  StartServices(o);
  BackendOptions bo;
  bo.screenshotPath = o.screenshotPath;
  auto backend = MakeBackend(o);
  if (!backend->Open(bo)) {
    std::fprintf(stderr, "blockyard: the back end could not start\n");
    return 1;
  }
  bool headless = backend->headless();
  World::Get().LoadSceneAsync("Init");
  ProgressPrinter progress;
  long long frames = 0;
  double last = backend->Seconds();
  double start = last;
  while (!LimitReached(o, frames, headless ? Time::time() : last - start)) {
    if (!backend->BeginFrame()) break;
    double now = backend->Seconds();
    double dt = headless || o.fixedDtGiven ? o.fixedDt : now - last;
    last = now;
    World::Get().Step(dt);
    backend->EndFrame();
    ++frames;
    if (headless) progress.Frame();
  }
  Trace::Event("quit", {{"frames", frames}});
  World::Reset();
  Trace::Close();
  return 0;
}

}  // namespace by
