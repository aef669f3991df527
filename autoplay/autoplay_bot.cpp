#include "autoplay/autoplay_bot.h"

#include <algorithm>
#include <limits>

#include "core/biom_info.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/levels_controller.h"
#include "mining/i_mining_zone.h"
#include "mining/mining_unit.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/collider.h"
#include "production/things_pattern.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

constexpr double kDecideEvery = 0.25;  // game seconds between looks at the screen
constexpr double kTapEvery = 1.0;      // real seconds between taps on the same button
constexpr int kFinger = 1;             // taps are touches
constexpr float kInside = 0.4f;        // how far into a trigger the bot aims
constexpr float kFarAway = 1000;       // metres: any block of a zone

float SqrGroundDistance(Vec3 a, Vec3 b) {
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

// The point of the object's trigger nearest to `from`, a little inside it.
Vec3 EntryPoint(GameObject& go, Vec3 from) {
  Collider* c = TriggerOf(go);
  if (!c) return go.transform().position();
  auto b = c->bounds();
  Vec3 lo = b.min + Vec3(kInside), hi = b.max - Vec3(kInside);
  lo = glm::min(lo, (b.min + b.max) * 0.5f);
  hi = glm::max(hi, (b.min + b.max) * 0.5f);
  return glm::clamp(from, lo, hi);
}

bool Inside(GameObject& go, Vec3 p) {
  Collider* c = TriggerOf(go);
  if (!c) return false;
  auto b = c->bounds();
  return p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z;
}

// Things of the kind the open buildings still take beyond what is carried.
int Shortfall(const ThingConfig* kind, const std::vector<SiteNeed>& sites, const BackPackController& pack) {
  int wanted = 0;
  for (const SiteNeed& s : sites) wanted += s.Wants(kind);
  return wanted - pack.CountOfThings(kind);
}

bool CarriesFor(const SiteNeed& site, const BackPackController& pack) {
  return std::any_of(site.kinds.begin(), site.kinds.end(),
                     [&](const auto& k) { return pack.CountOfThings(k.first) > 0; });
}

const SiteNeed* Find(const std::vector<SiteNeed>& sites, const GameObject* go) {
  for (const SiteNeed& s : sites)
    if (&s.pattern->gameObject() == go) return &s;
  return nullptr;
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

int AutoplayBot::LevelsWanted() const {
  if (settings_.levels > 0) return settings_.levels;
  const auto& bioms = Game::LevelsController().GameBioms();
  return bioms.empty() || !bioms.front() ? 1 : static_cast<int>(bioms.front()->Levels.size());
}

void AutoplayBot::Steer(Vec2 direction) {
  Input::Get().SetJoystickOverride(direction == Vec2(0) ? std::optional<Vec2>() : std::optional<Vec2>(direction));
}

void AutoplayBot::Frame() {
  if (done_) return;
  double now = Time::time();
  auto* controller = World::Get().FindObjectOfType<InGameController>();
  if (!controller) return Steer(Vec2(0));
  if (level_.get() != &controller->gameObject()) {
    level_ = &controller->gameObject();
    levelFinished_ = false;
    continuedAt_ = -1;
    mode_ = Mode::Decide;
    report_.LevelStarted(now);
  }
  PlayerView player = screen::Player();
  if (controller->GameState() == GameState::Finished) {
    Steer(Vec2(0));
    if (!levelFinished_) {
      levelFinished_ = true;
      ++finished_;
      report_.LevelFinished(now, screen::LevelNumber(), screen::SceneName(), screen::Coins());
    }
    return AtFinish(now);
  }
  if (controller->GameState() != GameState::InGame) return Steer(Vec2(0));
  Play(player, now);
  Report(player, now);
}

void AutoplayBot::AtFinish(double) {
  double real = Time::unscaledTime();
  Vec2 at;
  bool visible = screen::ButtonCenter("ContinueButton", at);
  if (!visible) {
    // The panel went away after a tap: the next level is on its way.
    if (continuedAt_ >= 0 && finished_ >= LevelsWanted()) done_ = true;
    return;
  }
  if (real < nextTap_) return;
  nextTap_ = real + kTapEvery;
  continuedAt_ = real;
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, kFinger, at);
  Input::Get().Play(script);
}

void AutoplayBot::Play(const PlayerView& player, double now) {
  if (!player.body || !player.backpack) return Steer(Vec2(0));
  if (now >= nextDecision_) {
    nextDecision_ = now + kDecideEvery;
    auto sites = screen::OpenSites();
    bool keep = (mode_ == Mode::Deliver && KeepDelivering(player, sites)) ||
                (mode_ == Mode::Mine && KeepMining(player, sites));
    if (!keep) Decide(player, sites);
  }
  if (mode_ == Mode::Decide) return Steer(Vec2(0));
  GameObject* target = mode_ == Mode::Deliver ? site_.get() : zone_.get();
  if (!target) {
    mode_ = Mode::Decide;
    return Steer(Vec2(0));
  }
  bool arrived = false;
  if (mode_ == Mode::Deliver) {
    arrived = Inside(*target, player.position());
  } else if (player.miner) {
    auto* zone = target->GetComponent<IMiningZone>();
    // In reach: the zone the miner works on, near enough to one of its blocks.
    arrived = player.miner->CurrentMiningZone() == zone &&
              zone->GetNearest(*player.miner, player.miner->miningRange).Successes;
  }
  if (arrived) {
    steering_.Reset();
    return Steer(Vec2(0));
  }
  Steer(steering_.Towards(player.position(), GoalFor(player), now));
}

Vec3 AutoplayBot::GoalFor(const PlayerView& player) const {
  GameObject* target = mode_ == Mode::Deliver ? site_.get() : zone_.get();
  if (!target) return player.position();
  Vec3 entry = EntryPoint(*target, player.position());
  auto* zone = mode_ == Mode::Mine && player.miner ? target->GetComponent<IMiningZone>() : nullptr;
  if (!zone || !Inside(*target, player.position())) return entry;
  // Inside: on to the nearest block that is left (out of a spent neighbour's reach on the way).
  NearestBlock block = zone->GetNearest(*player.miner, kFarAway);
  return block.Successes ? block.BlockPosition : target->transform().position();
}

bool AutoplayBot::KeepDelivering(const PlayerView& player, const std::vector<SiteNeed>& sites) const {
  const SiteNeed* site = Find(sites, site_.get());
  return site && CarriesFor(*site, *player.backpack);
}

bool AutoplayBot::KeepMining(const PlayerView& player, const std::vector<SiteNeed>& sites) const {
  GameObject* go = zone_.get();
  auto* zone = go ? go->GetComponent<IMiningZone>() : nullptr;
  return zone && !zone->IsDestroyed() && zone->CanMine() && !player.backpack->IsFull() &&
         Shortfall(kind_, sites, *player.backpack) > 0;
}

void AutoplayBot::Decide(const PlayerView& player, const std::vector<SiteNeed>& sites) {
  const BackPackController& pack = *player.backpack;
  Vec3 here = player.position();
  steering_.Reset();
  // Mine first while there is room: the buildings in order, the main building last.
  if (!pack.IsFull()) {
    for (const SiteNeed& site : sites) {
      for (auto& [kind, free] : site.kinds) {
        if (Shortfall(kind, sites, pack) <= 0) continue;
        std::vector<MiningSpot> spots = screen::SpotsYielding(kind);
        const MiningSpot* best = nullptr;
        float bestSqr = std::numeric_limits<float>::max();
        for (const MiningSpot& s : spots) {
          float d = SqrGroundDistance(here, s.where);
          if (d < bestSqr) bestSqr = d, best = &s;
        }
        if (best) {
          mode_ = Mode::Mine;
          zone_ = &best->zone->ZoneObject();
          kind_ = kind;
          return;
        }
      }
    }
  }
  // Then carry to the nearest building that takes something carried.
  const SiteNeed* nearest = nullptr;
  float bestSqr = std::numeric_limits<float>::max();
  for (const SiteNeed& site : sites) {
    if (!CarriesFor(site, pack)) continue;
    float d = SqrGroundDistance(here, site.where);
    if (d < bestSqr) bestSqr = d, nearest = &site;
  }
  if (nearest) {
    mode_ = Mode::Deliver;
    site_ = &nearest->pattern->gameObject();
    return;
  }
  mode_ = Mode::Decide;
}

void AutoplayBot::Report(const PlayerView& player, double now) {
  if (!settings_.print) return;
  int carried = player.backpack ? player.backpack->Count() : 0;
  int capacity = player.backpack ? player.backpack->MaxThingsCount() : 0;
  report_.Frame(now, screen::LevelNumber(), screen::SceneName(), screen::MainFillRate(), carried, capacity,
                screen::Coins());
}

}  // namespace by
