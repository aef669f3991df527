// Blockyard: starts the engine layer, the SDK and the game, then runs frames until the run ends.
#include <cstdio>

#include "app/blockyard/options.h"
#include "app/blockyard/runner.h"
#include "app/blockyard/web_run.h"
#include "platform/core/world.h"
#include "player/player_trace.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = by::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "blockyard: %s\n%s", error.c_str(), by::UsageText());
    return 2;
  }
  if (options->help) {
    std::printf("%s", by::UsageText());
    return 0;
  }
  // The character's position in the trace whenever a trace is written: the browser test follows the walk.
  by::World::Get().Module<by::PlayerTrace>();
#ifdef __EMSCRIPTEN__
  return by::RunInBrowser(*options);
#else
  return by::Run(*options);
#endif
}
