/*
 * Prints the bot's state at a limited rate and, when a level ends, its time and coins, also as a
 * trace event.
 */
#include "autoplay/progress_report.h"

#include <cstdio>

#include "platform/core/trace.h"

namespace by {

void ProgressReport::Frame(double now, const Line& l) {
  if (now < next_) return;
  // Counted from this line, not from the last due time: a line at 7.3 s makes the next due at 12.3
  // s.
  next_ = now + kEvery;
  std::printf("[%7.1fs] level %d %-10s fill %5.1f%%  backpack %2d/%-2d  coins %-5d %s\n", now, l.level,
              l.scene.c_str(), l.fill < 0 ? 0.0 : l.fill * 100.0, l.carried, l.capacity, l.coins, l.doing.c_str());
  std::fflush(stdout);
}

void ProgressReport::LevelFinished(double now, int level, const std::string& scene, int coins) {
  double took = now - levelStart_;
  std::printf("== level %d %s finished in %.1f s of game time, coins %d\n", level, scene.c_str(), took, coins);
  std::fflush(stdout);
  Trace::Event("autoplay_finish", {{"level", level}, {"scene", scene}, {"gameSeconds", took}, {"coins", coins}});
}

}  // namespace by
