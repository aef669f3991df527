// The bot plays the first level part-way, the program "restarts" (every service and the in-memory store are
// forgotten, the data folder stays), and the level comes back as it was saved: the main building's and the
// sites' filled nodes, which sites stand built, the factories' piles and the backpack.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "autoplay/autoplay_bot.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/user_unit.h"
#include "core/nuvoro_app.h"
#include "harness/game_program.h"
#include "harness/test_world.h"
#include "platform/input/input.h"
#include "platform/sdk/sdk.h"
#include "production/buildable_construction.h"
#include "production/factory_controller.h"
#include "production/things_pattern.h"
#include "things/back_pack_controller.h"

namespace by::test {
namespace {

constexpr double kDt = 1.0 / 60.0;
const Vec3 kOpenGround{0, 0, -15};  // of the first level: no site, zone or trash can within reach

// What the screen shows of the level, object by object.
struct Snapshot {
  std::map<std::string, int> counts;
  bool operator==(const Snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
  for (auto& [k, v] : s.counts) os << k << "=" << v << " ";
  return os;
}

Snapshot Take() {
  Snapshot s;
  World& w = World::Get();
  for (ThingsPattern* p : w.FindObjectsOfType<ThingsPattern>(true))
    for (auto& [kind, free] : p->NodesEstimatedCount())
      s.counts["pattern " + p->GetSaveName() + " free " + kind->name] = free;
  for (BuildableConstruction* c : w.FindObjectsOfType<BuildableConstruction>(true))
    s.counts["built " + c->gameObject().name] = c->IsBuilt();
  for (FactoryController* f : w.FindObjectsOfType<FactoryController>(true)) {
    for (auto& pile : f->InPiles()) s.counts["factory " + f->GetSaveName() + " in " + pile.Info.Thing->name] = pile.Size();
    for (auto& pile : f->OutPiles()) s.counts["factory " + f->GetSaveName() + " out " + pile.Info.Thing->name] = pile.Size();
  }
  for (BackPackController* b : w.FindObjectsOfType<BackPackController>())
    for (const ThingPtr& t : b->MyThings()) ++s.counts["backpack " + t->Config()->name];
  return s;
}

int Count(const Snapshot& s, const std::string& prefix, bool nonZero = true) {
  int n = 0;
  for (auto& [k, v] : s.counts)
    if (k.rfind(prefix, 0) == 0) n += nonZero ? (v != 0) : v;
  return n;
}

InGameController* Level() { return World::Get().FindObjectOfType<InGameController>(); }

class RestartMidLevel : public ::testing::Test {
 protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override {
    Input::Get().SetJoystickOverride(std::nullopt);
    Game::ResetForTests();
    Sdk::Reset();
  }

  void StartProgram() { StartGameProgram(); }
  void Restart() { RestartGameProgram(w); }

  // Steps until `done` holds, at most `seconds` of game time; false when time ran out.
  template <class Done> bool StepUntil(Done done, double seconds) {
    for (double t = 0; t < seconds; t += kDt) {
      if (done()) return true;
      w.Step(1, kDt);
    }
    return done();
  }

  TestWorld w;
};

TEST_F(RestartMidLevel, RestoresPatternsSitesFactoriesAndTheBackpack) {
  AutoplayBot& bot = AutoplayBot::Start({1, false});
  // Part-way: a site built, its factory holding things, the main building begun and something carried.
  auto partWay = [] {
    if (!Level() || Level()->GameState() != GameState::InGame) return false;
    Snapshot s = Take();
    return Count(s, "built ") > 0 && Count(s, "factory ", false) > 0 && Count(s, "backpack ", false) > 0 &&
           Level()->MainConstruction() && Level()->MainConstruction()->FillRate() > 0;
  };
  ASSERT_TRUE(StepUntil(partWay, 20 * 60)) << Take();
  bot.Stop();
  // Where it stopped the character may stand in a site's or a zone's reach: it waits on open ground, so
  // that the backpack keeps what it carries.
  World::Get().FindObjectOfType<UserUnit>()->transform().SetPosition(kOpenGround);
  // Let the last hand-overs, flights and factory cycles settle, then the autosave catch up.
  Snapshot before = Take();
  int quiet = 0;
  for (int second = 0; second < 120 && quiet < 4; ++second) {
    w.StepSeconds(1, kDt);
    Snapshot now = Take();
    quiet = now == before ? quiet + 1 : 0;
    before = now;
  }
  ASSERT_EQ(quiet, 4) << "the level never came to rest: " << before;
  ASSERT_GT(Count(before, "backpack ", false), 0) << before;
  ASSERT_GT(Count(before, "factory ", false), 0) << before;

  Restart();
  ASSERT_TRUE(StepUntil([] { return Level() && Level()->GameState() == GameState::InGame; }, 30));
  w.StepSeconds(1, kDt);
  EXPECT_EQ(Take(), before);
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace by::test
