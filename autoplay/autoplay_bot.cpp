#include "autoplay/autoplay_bot.h"

#include <algorithm>

#include "ads/rewarded_controller.h"
#include "autoplay/map_visit.h"
#include "core/biom_info.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/levels_controller.h"
#include "mining/i_mining_zone.h"
#include "mining/mining_unit.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "race/in_game_controller_bridge.h"
#include "things/back_pack_controller.h"
#include "ui/ads_item_panel.h"
#include "worldmap/world_map_buildings_controller.h"

namespace by {
namespace {

constexpr double kDecideEvery = 0.25;   // game seconds between looks at the screen
constexpr double kGlanceEvery = 0.2;    // real seconds between glances at panels and buttons; it steers in between
constexpr double kStuckSeconds = 25;    // a goal without a change in the backpack for this long is given up
constexpr double kAvoidSeconds = 30;    // and its target left alone for this long
constexpr double kTapAgain = 5.0;       // real seconds before a tap that changed nothing is tried again
constexpr double kPanelPatience = 30;   // real seconds it waits for a continue button after its last level
constexpr double kMapTapEvery = 0.5;    // real seconds between taps on the world map
constexpr int kOfferTries = 3;          // taps on an offer's advertisement button before it declines
constexpr int kFinger = 1;              // taps are touches
constexpr int kMultiplyTaps = 3;        // asks for the reward's advertisement at most this often
constexpr double kTouchSeconds = 0.2;   // a touch held that long starts a race
constexpr float kInside = 0.4f;         // how far into a trigger the bot aims
constexpr float kFarAway = 1000;        // metres: any block of a zone
constexpr float kSqrHitReach = 1.44f;   // squared: close enough for the attacking unit to hit a creature

bool HitsItsTarget(Goal::Kind kind) { return kind == Goal::Kind::Shear || kind == Goal::Kind::Fight; }

float SqrGround(Vec3 a, Vec3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// The trigger a unit walks into on an object: the first trigger collider, else any collider.
Collider* TriggerOf(GameObject& go) {
  Collider* any = nullptr;
  for (Collider* c : go.GetComponents<Collider>()) {
    if (c->isTrigger) return c;
    if (!any) any = c;
  }
  return any;
}

// The point of the area nearest to `from`, a little inside it.
Vec3 EntryPoint(const Collider& c, Vec3 from) {
  auto b = c.bounds();
  Vec3 lo = b.min + Vec3(kInside), hi = b.max - Vec3(kInside);
  lo = glm::min(lo, (b.min + b.max) * 0.5f);
  hi = glm::max(hi, (b.min + b.max) * 0.5f);
  return glm::clamp(from, lo, hi);
}

bool Inside(const Collider& c, Vec3 p) {
  auto b = c.bounds();
  return p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z;
}

}  // namespace

AutoplayBot::AutoplayBot(World& world) {
  world.AddSystem(Phase::LateUpdate, [this] { Frame(); });
}

AutoplayBot& AutoplayBot::Start(const Settings& settings) {
  AutoplayBot& bot = World::Get().Module<AutoplayBot>();
  bot.settings_ = settings;
  return bot;
}

void AutoplayBot::Stop() {
  done_ = true;
  Steer(Vec2(0));
}

int AutoplayBot::LevelsWanted() const {
  if (settings_.levels > 0) return settings_.levels;
  int levels = 0;
  for (const auto& biom : Game::LevelsController().GameBioms())
    if (biom) levels += static_cast<int>(biom->Levels.size());
  return std::max(levels, 1);
}

void AutoplayBot::Steer(Vec2 direction) {
  Input::Get().SetJoystickOverride(direction == Vec2(0) ? std::optional<Vec2>() : std::optional<Vec2>(direction));
}

void AutoplayBot::Frame() {
  if (done_) return;
  double real = Time::unscaledTime();
  // Finding panels and buttons scans the whole scene: a glance now and then, like a player's.
  if (real >= lastGlance_ && real < lastGlance_ + kGlanceEvery) return KeepSteering();
  lastGlance_ = real;
  steeringGoal_ = racing_ = false;
  walkTo_.reset();
  double now = Time::time();
  auto* controller = screen::Found<InGameControllerBase>();
  bool race = dynamic_cast<InGameControllerBridge*>(controller) != nullptr;
  if (controller && level_.get() != &controller->gameObject()) NewLevel(controller->gameObject(), now);
  if (done_) return Steer(Vec2(0));
  // A level may load under an advertisement: the bot notices the new level first, then waits.
  if (adWatching_.Frame()) return Steer(Vec2(0));
  if (!controller) {
    Steer(Vec2(0));
    if (auto* map = World::Get().FindObjectOfType<WorldMapBuildingsController>()) VisitMap(*map, now);
    return;
  }
  if (controller->GameState() == GameState::Finished) {
    Steer(Vec2(0));
    if (!levelFinished_) {
      levelFinished_ = true;
      ++finished_;
      finishedAt_ = Time::unscaledTime();
      report_.LevelFinished(now, screen::LevelNumber(), screen::SceneName(), screen::Coins());
    }
    return AtFinish();
  }
  // A race starts at the first touch.
  if (race && controller->GameState() == GameState::PrepareGame) {
    Steer(Vec2(0));
    return Touch(Input::Get().screenSize() * 0.5f);
  }
  if (controller->GameState() != GameState::InGame) return Steer(Vec2(0));
  if (race) {
    racing_ = true;
    return SteerInRace();
  }
  Play(now);
}

void AutoplayBot::NewLevel(GameObject& level, double now) {
  // The next level came up after its last one: the run it was asked for is over.
  if (finished_ >= LevelsWanted()) {
    done_ = true;
    return;
  }
  level_ = &level;
  levelFinished_ = false;
  tapped_ = false;
  multiplyTaps_ = 0;
  goal_ = {};
  avoidUntil_.clear();
  shopping_.NewLevel();
  race_.NewLevel();
  report_.LevelStarted(now);
}

void AutoplayBot::VisitMap(const WorldMapBuildingsController& map, double now) {
  if (level_.get() != &map.gameObject()) NewLevel(map.gameObject(), now);
  if (done_) return;
  double real = Time::unscaledTime();
  if (real < nextTap_) return;
  std::optional<MapVisit::Tap> tap = MapVisit::Next(map);
  if (!tap) return;
  // A build tap that changed nothing (the next level did not come) is tried again later.
  nextTap_ = real + (tap->build ? kTapAgain : kMapTapEvery);
  if (tap->build && !levelFinished_) {
    levelFinished_ = true;
    ++finished_;
    report_.LevelFinished(now, screen::LevelNumber(), screen::SceneName(), screen::Coins());
  }
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, kFinger, tap->at);
  Input::Get().Play(script);
}

void AutoplayBot::AtFinish() {
  double real = Time::unscaledTime();
  bool last = finished_ >= LevelsWanted();
  Vec2 at;
  // A watched advertisement multiplies the finish reward: more coins for upgrades. An advertisement may
  // not be ready yet: it asks a few times, a second apart, while the button stays.
  if (multiplyTaps_ < kMultiplyTaps && real >= nextMultiplyTap_ && screen::ButtonCenter("MultiplyButton", at)) {
    ++multiplyTaps_;
    nextMultiplyTap_ = real + 1;
    return TapAt(at);
  }
  if (!screen::ButtonCenter("ContinueButton", at)) {
    // The panel went away after the tap (the next level is on its way), or never offers to go on.
    if (last && (tapped_ || real - finishedAt_ > kPanelPatience)) done_ = true;
    return;
  }
  if (Tap(at)) tapped_ = true;
}

bool AutoplayBot::Tap(Vec2 at) {
  double real = Time::unscaledTime();
  if (real < nextTap_) return false;
  nextTap_ = real + kTapAgain;
  TapAt(at);
  return true;
}

void AutoplayBot::TapAt(Vec2 at) {
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, kFinger, at);
  Input::Get().Play(script);
}

void AutoplayBot::Touch(Vec2 at) {
  double real = Time::unscaledTime();
  if (real < nextTap_) return;
  nextTap_ = real + kTapAgain;
  auto script = std::make_shared<ScriptedInput>();
  script->PointerDown(0, kFinger, at).PointerUp(kTouchSeconds, kFinger, at);
  Input::Get().Play(script);
}

bool AutoplayBot::AtTutorialBlock() {
  Vec2 at;
  if (!screen::ButtonCenter("TutorialContinue", at)) return false;
  steering_.Reset();
  Steer(Vec2(0));
  Tap(at);
  return true;
}

bool AutoplayBot::AtOfferPanel() {
  auto* panel = screen::Found<AdsItemPanel, true>();
  if (!panel || !panel->IsActive()) {
    offerTries_ = 0;
    return false;
  }
  steering_.Reset();
  Steer(Vec2(0));
  bool take = offerTries_ < kOfferTries && panel->adsButton && panel->adsButton->IsAdsReady() &&
              Game::RewardedController().RewardReady(panel->rewardType());
  Vec2 at;
  if (screen::ButtonCenter(take ? "AdsItemWatch" : "AdsItemNoThanks", at) && Tap(at) && take) ++offerTries_;
  return true;
}

void AutoplayBot::Play(double now) {
  if (AtTutorialBlock() || AtOfferPanel() || Shop(now)) return;
  if (now >= nextDecision_) {
    nextDecision_ = now + kDecideEvery;
    Look look = Look::Now();
    if (!look.player.body || !look.player.backpack) return Steer(Vec2(0));
    Rethink(look, now);
    Report(look.player, now);
  }
  steeringGoal_ = true;
  SteerToGoal(now);
}

void AutoplayBot::SteerInRace() {
  PlayerView player = screen::Player();
  Steer(player.body ? race_.Frame(*player.body) : Vec2(0));
}

void AutoplayBot::KeepSteering() {
  if (racing_) return SteerInRace();
  if (steeringGoal_) return SteerToGoal(Time::time());
  if (walkTo_) Steer(steering_.Towards(screen::Player().position(), *walkTo_, Time::time()));
}

void AutoplayBot::SteerToGoal(double now) {
  PlayerView player = screen::Player();
  if (!player.body || !goal_.target || Arrived(player)) {
    steering_.Reset();
    speedUp_.Frame(goal_);
    return Steer(Vec2(0));
  }
  Steer(steering_.Towards(player.position(), Aim(player), now));
}

bool AutoplayBot::Shop(double now) {
  PlayerView player = screen::Player();
  UpgradeShopping::Step step = shopping_.Frame(player, now);
  if (!step.busy) return false;
  if (step.walkTo) {
    walkTo_ = step.walkTo;
    Steer(steering_.Towards(player.position(), *step.walkTo, now));
  } else {
    steering_.Reset();
    Steer(Vec2(0));
  }
  return true;
}

void AutoplayBot::Rethink(const Look& look, double now) {
  int carried = look.player.backpack->Count();
  if (carried != lastCarried_) lastCarried_ = carried, progressAt_ = now;
  if (goal_.kind != Goal::Kind::None && now - progressAt_ > kStuckSeconds) {
    if (GameObject* target = goal_.target.get()) avoidUntil_[target] = now + kAvoidSeconds;
    goal_ = {};
  }
  if (WorthKeeping(goal_, look)) return;
  Avoided avoided;
  for (auto& [target, until] : avoidUntil_)
    if (until > now) avoided.insert(target);
  SetGoal(ChooseGoal(look, avoided), now);
}

void AutoplayBot::SetGoal(Goal goal, double now) {
  bool same = goal.kind == goal_.kind && goal.target.get() == goal_.target.get() && goal.thing == goal_.thing;
  goal_ = std::move(goal);
  if (same) return;
  progressAt_ = now;
  steering_.Reset();
}

bool AutoplayBot::Arrived(const PlayerView& player) const {
  if (Collider* area = goal_.area.get()) return Inside(*area, player.position());
  if (HitsItsTarget(goal_.kind)) return SqrGround(goal_.target->transform().position(), player.position()) < kSqrHitReach;
  auto* zone = goal_.target->GetComponent<IMiningZone>();
  // In reach: the zone the miner works on, near enough to one of its blocks.
  return zone && player.miner && player.miner->CurrentMiningZone() == zone &&
         zone->GetNearest(*player.miner, player.miner->miningRange).Successes;
}

Vec3 AutoplayBot::Aim(const PlayerView& player) const {
  GameObject& target = *goal_.target;
  if (Collider* area = goal_.area.get()) return EntryPoint(*area, player.position());
  if (HitsItsTarget(goal_.kind)) return target.transform().position();
  Collider* trigger = TriggerOf(target);
  if (!trigger) return target.transform().position();
  auto* zone = target.GetComponent<IMiningZone>();
  if (!zone || !player.miner || !Inside(*trigger, player.position())) return EntryPoint(*trigger, player.position());
  // Inside the zone: on to the nearest block that is left (out of a spent neighbour's reach on the way).
  NearestBlock block = zone->GetNearest(*player.miner, kFarAway);
  return block.Successes ? block.BlockPosition : target.transform().position();
}

void AutoplayBot::Report(const PlayerView& player, double now) {
  if (!settings_.print) return;
  std::string doing = GoalName(goal_.kind);
  if (goal_.thing) doing += " " + goal_.thing->name;
  report_.Frame(now, {screen::LevelNumber(), screen::SceneName(), screen::MainFillRate(), player.backpack->Count(),
                      player.backpack->MaxThingsCount(), screen::Coins(), doing});
}

}  // namespace by
