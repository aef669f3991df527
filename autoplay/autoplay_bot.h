#pragma once
// The autoplay bot: plays building levels as a player would, through the joystick override and taps on
// buttons only. It mines what the open buildings still need, carries it to them, fills the main building,
// presses continue on the finish panel and goes on, until it has finished the levels it was asked to.
#include <string>

#include "autoplay/progress_report.h"
#include "autoplay/screen_reading.h"
#include "autoplay/steering.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace by {

class AutoplayBot {
 public:
  struct Settings {
    int levels = 0;       // finished levels after which it is done; 0: the first biome's
    bool print = false;   // progress lines on standard output
  };

  explicit AutoplayBot(World& world);
  static AutoplayBot& Start(const Settings& settings);

  bool Done() const { return done_; }
  int FinishedLevels() const { return finished_; }
  // How many levels it plays before it is done.
  int LevelsWanted() const;

 private:
  enum class Mode { Decide, Deliver, Mine };

  void Frame();
  void Play(const PlayerView& player, double now);
  void AtFinish(double now);
  void Decide(const PlayerView& player, const std::vector<SiteNeed>& sites);
  bool KeepDelivering(const PlayerView& player, const std::vector<SiteNeed>& sites) const;
  bool KeepMining(const PlayerView& player, const std::vector<SiteNeed>& sites) const;
  Vec3 GoalFor(const PlayerView& player) const;
  void Report(const PlayerView& player, double now);
  void Steer(Vec2 direction);

  Settings settings_;
  Steering steering_;
  ProgressReport report_;
  Mode mode_ = Mode::Decide;
  Ref<GameObject> site_;        // the building it carries to
  Ref<GameObject> zone_;        // the zone it mines
  const ThingConfig* kind_ = nullptr;  // what it mines
  Ref<GameObject> level_;       // the in-game controller of the level it plays
  bool levelFinished_ = false;
  double nextDecision_ = 0;
  double nextTap_ = 0;
  double continuedAt_ = -1;
  int finished_ = 0;
  bool done_ = false;
};

}  // namespace by
