#pragma once
// The autoplay bot: plays building levels and bridge races as a player would, through the joystick override and taps on
// buttons only. It builds the construction sites, feeds the factories and collects what they make, fills
// the main building, presses continue on the finish panel and goes on, until it has finished the levels
// it was asked to. A world-map visit counts as a level.
#include <map>
#include <optional>

#include "autoplay/ad_watching.h"
#include "autoplay/factory_speed_up.h"
#include "autoplay/goal.h"
#include "autoplay/progress_report.h"
#include "autoplay/race_play.h"
#include "autoplay/steering.h"
#include "autoplay/upgrade_shopping.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace by {

class WorldMapBuildingsController;

class AutoplayBot {
 public:
  struct Settings {
    int levels = 0;       // finished levels after which it is done; 0: every game biome's
    bool print = false;   // progress lines on standard output
  };

  explicit AutoplayBot(World& world);
  static AutoplayBot& Start(const Settings& settings);

  bool Done() const { return done_; }
  // Stops playing for good; the character is left standing where it is.
  void Stop();
  int FinishedLevels() const { return finished_; }
  // How many levels it plays before it is done.
  int LevelsWanted() const;

 private:
  void Frame();
  void NewLevel(GameObject& level, double now);
  void Play(double now);
  // Between glances: on towards the goal if it was walking to one, else as it was.
  void KeepSteering();
  void SteerToGoal(double now);
  void SteerInRace();
  // A visit to the upgrade spot, when it is under way: true while it has the controls.
  bool Shop(double now);
  // Looks at the screen: keeps the goal while it makes sense and moves, else picks another.
  void Rethink(const Look& look, double now);
  void SetGoal(Goal goal, double now);
  bool Arrived(const PlayerView& player) const;
  Vec3 Aim(const PlayerView& player) const;
  void AtFinish();
  // The tutorial's block over the main building: read, then continue. True while it is up.
  bool AtTutorialBlock();
  // A boost's offer panel: taken while its advertisement is ready (a few tries), else declined. True while it is up.
  bool AtOfferPanel();
  // A touch at the point, unless one was tried a moment ago; whether it touched.
  bool Tap(Vec2 at);
  // On the world map: claims what there is and presses build, which counts as finishing the map.
  void VisitMap(const WorldMapBuildingsController& map, double now);
  // A finger held down a moment at the point (a race waits for one), unless one was tried a moment ago.
  void Touch(Vec2 at);
  void Report(const PlayerView& player, double now);
  void Steer(Vec2 direction);
  void TapAt(Vec2 at);

  Settings settings_;
  Steering steering_;
  ProgressReport report_;
  UpgradeShopping shopping_;
  AdWatching adWatching_;
  RacePlay race_;
  FactorySpeedUp speedUp_;
  Goal goal_;
  std::map<const GameObject*, double> avoidUntil_;  // targets it gave up on, until that game time
  double progressAt_ = 0;  // when the backpack last changed or the goal was set
  int lastCarried_ = -1;
  Ref<GameObject> level_;  // the in-game controller of the level it plays
  bool levelFinished_ = false;
  double nextDecision_ = 0;
  double lastGlance_ = -1;     // real time
  bool steeringGoal_ = false;  // the last glance left it walking to its goal
  bool racing_ = false;        // or running a race
  std::optional<Vec3> walkTo_;  // or to this point
  double nextTap_ = 0;
  int multiplyTaps_ = 0;           // on this finish panel
  double nextMultiplyTap_ = 0;     // real time
  double finishedAt_ = -1;  // real time of the last finish
  bool tapped_ = false;     // continue was pressed on this finish panel
  int finished_ = 0;
  int offerTries_ = 0;      // taps on the offer panel's advertisement button since it last opened
  bool done_ = false;
};

}  // namespace by
