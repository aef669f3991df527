// What the bot fetches: the buildings' free nodes, and for kinds a factory makes, the inputs still missing
// after what the factory holds and will make from its piles, through chains of factories, capped by pile room.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/wants.h"
#include "harness/test_world.h"
#include "things/back_pack_controller.h"

namespace by::test {
namespace {

struct Kinds {
  ThingConfig logs, planks, furniture, stone;
  Kinds() {
    logs.name = "Logs";
    planks.name = "Planks";
    furniture.name = "Furniture";
    stone.name = "Stone";
  }
};

// A factory making `out` (per cycle) from `in` (per cycle), with the piles as they stand.
FactoryView Factory(const ThingConfig& in, int inPerCycle, int inCount, int inRoom, const ThingConfig& out,
                    int outPerCycle, int outCount) {
  FactoryView f;
  f.in.push_back({&in, inCount, inPerCycle, inRoom});
  f.out.push_back({&out, outCount, outPerCycle, 63});
  return f;
}

SiteNeed Site(std::vector<std::pair<const ThingConfig*, int>> kinds) {
  SiteNeed s;
  s.kinds = std::move(kinds);
  return s;
}

struct Case {
  std::string name;
  std::vector<SiteNeed> sites;
  std::vector<FactoryView> factories;
  std::vector<std::pair<const ThingConfig*, int>> shortfall;    // kind, expected
  std::vector<std::pair<const ThingConfig*, int>> forFactories;  // kind, expected
  std::vector<const ThingConfig*> order;
};

TEST(Wants, FollowsBuildingsThroughTheirFactories) {
  TestWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "Unit", "components": [{"type": "BackPackController", "keepsDifferentTypes": true}]}]})");
  const BackPackController& pack = *w.Find("Unit")->GetComponent<BackPackController>();
  Kinds k;
  // A sawmill: one log makes two planks.
  auto sawmill = [&](int logsOnPile, int planksOnPile, int room = 60) {
    return Factory(k.logs, 1, logsOnPile, room, k.planks, 2, planksOnPile);
  };
  std::vector<Case> cases = {
      {"only mined kinds", {Site({{&k.logs, 5}, {&k.stone, 3}})}, {}, {{&k.logs, 5}, {&k.stone, 3}, {&k.planks, 0}},
       {{&k.logs, 0}}, {&k.logs, &k.stone}},
      // 10 planks: 2 on the pile and 2 from the log waiting, so 3 cycles more.
      {"inputs for what is still missing", {Site({{&k.planks, 10}})}, {sawmill(1, 2)}, {{&k.planks, 10}, {&k.logs, 3}},
       {{&k.logs, 3}}, {&k.planks, &k.logs}},
      {"no more than the pile takes", {Site({{&k.planks, 10}})}, {sawmill(1, 2, 2)}, {{&k.logs, 2}}, {{&k.logs, 2}},
       {&k.planks, &k.logs}},
      {"the factory already holds enough", {Site({{&k.planks, 4}})}, {sawmill(1, 2)}, {{&k.planks, 4}, {&k.logs, 0}},
       {{&k.logs, 0}}, {&k.planks}},
      {"a kind asked directly and as input adds up", {Site({{&k.logs, 5}}), Site({{&k.planks, 4}})}, {sawmill(0, 0)},
       {{&k.logs, 7}, {&k.planks, 4}}, {{&k.logs, 2}}, {&k.logs, &k.planks}},
      // Two planks make a piece of furniture; four pieces need eight planks, so four logs.
      {"a chain of factories",
       {Site({{&k.furniture, 4}})},
       {Factory(k.planks, 2, 0, 60, k.furniture, 1, 0), sawmill(0, 0)},
       {{&k.furniture, 4}, {&k.planks, 8}, {&k.logs, 4}},
       {{&k.planks, 8}, {&k.logs, 4}},
       {&k.furniture, &k.planks, &k.logs}},
      {"a produced kind without its factory", {Site({{&k.planks, 6}})}, {}, {{&k.planks, 6}, {&k.logs, 0}}, {{&k.logs, 0}},
       {&k.planks}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wants wants(c.sites, c.factories, pack);
    for (auto& [kind, n] : c.shortfall) EXPECT_EQ(wants.Shortfall(kind), n) << kind->name;
    for (auto& [kind, n] : c.forFactories) EXPECT_EQ(wants.ForFactories(kind), n) << kind->name;
    EXPECT_EQ(wants.Order(), c.order);
  }
}

}  // namespace
}  // namespace by::test
