#include "app/blockyard/runner.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/blockyard/render_bench.h"
#include "ads/house_ads_service.h"
#include "autoplay/autoplay_bot.h"
#include "autoplay/debug_level_finisher.h"
#include "autoplay/scheduled_press.h"
#include "core/game.h"
#include "core/game_config.h"
#include "core/nuvoro_app.h"
#include "platform/backend/backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/sdk/browser.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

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

// The local network over the remote settings, the command line's over those; none with "--ads none".
// Headless, where nobody taps, an advertisement closes itself at its end.
std::unique_ptr<AdsService> MakeAds(const RunOptions& o, bool headless) {
  if (o.ads.none) return std::make_unique<NoAdsService>();
  AdNetworkSettings settings = RemoteAdNetworkSettings();
  settings.fill = o.ads.fill.value_or(settings.fill);
  settings.load = o.ads.load.value_or(settings.load);
  settings.fail = o.ads.fail.value_or(settings.fail);
  settings.length = o.ads.length.value_or(settings.length);
  return std::make_unique<HouseAdsService>(settings, headless, o.seed);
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
  if (!o.dataDir.empty()) DataFolder::SetPath(o.dataDir);
  DataFolder::RemoveStaleTemporaries();
  Sdk::SetAnalyticsFile(DataFolder::Resolve("analytics.jsonl"));
  if (!o.tracePath.empty() && !Trace::Open(o.tracePath))
    std::fprintf(stderr, "blockyard: cannot write the trace %s\n", o.tracePath.c_str());
  Log::SetSink([](const LogEntry& e) {
    if (e.level == LogLevel::Error) Trace::Event("error", {{"message", e.message}});
  });
  if (!o.remoteConfig.empty()) Sdk::SetRemoteConfigFile(o.remoteConfig);
  NuvoroApp::init();
  Game::Init();
  if (o.debugPanel) Game::GameConfig().UseDebugPanel = true;
}

// A headless autoplay run without a limit of its own stops after this much game time per level.
constexpr double kAutoplaySecondsPerLevel = 20 * 60;

bool LimitReached(const RunOptions& o, long long frames, double elapsed) {
  if (o.frames) return frames >= *o.frames;
  if (o.seconds) return elapsed >= *o.seconds - 1e-9;
  return false;
}

// One run of frames; the browser calls Frame from its animation callback, elsewhere a loop does.
class GameLoop {
 public:
  GameLoop(const RunOptions& o, std::unique_ptr<Backend> backend)
      : o_(o), backend_(std::move(backend)), headless_(backend_->headless()) {
    last_ = start_ = backend_->Seconds();
  }

  // False once the run is over.
  bool Frame() {
    if (LimitReached(o_, frames_, headless_ ? Time::time() : last_ - start_)) return false;
    if (bot_ && BotFinished()) return false;
    if (!backend_->BeginFrame()) return false;
    double now = backend_->Seconds();
    double dt = headless_ || o_.fixedDtGiven ? o_.fixedDt : now - last_;
    last_ = now;
    World::Get().Step(dt);
    backend_->EndFrame();
    ++frames_;
    if (headless_ && !bot_) progress_.Frame();
    return true;
  }

  void StartBot() {
    AutoplayBot::Settings settings;
    settings.levels = o_.autoplayLevels;
    settings.print = headless_;
    bot_ = &AutoplayBot::Start(settings);
  }

  void Finish() {
    if (bot_) std::printf("autoplay: %d level(s) finished in %.1f s of game time\n", bot_->FinishedLevels(), Time::time());
    Trace::Event("quit", {{"frames", frames_}});
    World::Reset();
    PlayerPrefs::Save();  // after the world, so that values written by destroy hooks are kept
    Trace::Close();
  }

 private:
  RunOptions o_;
  std::unique_ptr<Backend> backend_;
  bool headless_;
  // Done, or out of time: the cap allows each level it was asked for its 20 minutes. A window asked for
  // no count of levels keeps showing the game after the bot is done.
  bool BotFinished() const {
    if (!headless_) return o_.autoplayLevels > 0 && bot_->Done();
    if (bot_->Done()) return true;
    if (o_.frames || o_.seconds) return false;
    return Time::time() >= kAutoplaySecondsPerLevel * bot_->LevelsWanted();
  }

  ProgressPrinter progress_;
  AutoplayBot* bot_ = nullptr;
  long long frames_ = 0;
  double last_ = 0, start_ = 0;
};

}  // namespace

int Run(const RunOptions& o) {
  if (o.benchRender) return RunRenderBench(o);
  if (!o.assetsDir.empty()) Resources::SetRoot(o.assetsDir);
  // Without its assets the game could only log each one it misses.
  if (!Resources::Exists("GameConfig.json")) {
    std::fprintf(stderr, "blockyard: no game assets in %s\n", Resources::Root().c_str());
    return 1;
  }
  StartServices(o);
  BackendOptions bo;
  bo.screenshotPath = o.screenshotPath;
  bo.width = o.windowWidth;
  bo.height = o.windowHeight;
  auto backend = MakeBackend(o);
  if (!backend->Open(bo)) {
    std::fprintf(stderr, "blockyard: the back end could not start\n");
    return 1;
  }
  SetBrowserHeadless(backend->headless());
  Sdk::SetAds(MakeAds(o, backend->headless()));
  if (o.finishAfter) DebugLevelFinisher::Enable(static_cast<float>(*o.finishAfter));
  if (!o.pressButton.empty()) ScheduledPress::Enable(o.pressButton, o.pressAt);
  World::Get().LoadSceneAsync("Init");
  static std::unique_ptr<GameLoop> loop;
  loop = std::make_unique<GameLoop>(o, std::move(backend));
  if (o.autoplay) loop->StartBot();
#ifdef __EMSCRIPTEN__
  emscripten_set_main_loop([] {
    if (!loop->Frame()) {
      loop->Finish();
      emscripten_cancel_main_loop();
    }
  }, 0, false);
  return 0;
#else
  while (loop->Frame()) {
  }
  loop->Finish();
  loop.reset();
  return 0;
#endif
}

}  // namespace by
