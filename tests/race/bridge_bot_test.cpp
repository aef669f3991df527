// A race bot keeps to a bridge's line: it lines up before the bridge's start, and from the middle of a
// bridge it goes straight back to its island rather than over the side towards its blocks.
#include <algorithm>
#include <cmath>

#include "race/bridge_game_bot_ai_controller.h"
#include "race_kit.h"

namespace by {
namespace {

using test::Racer;
using test::RaceGround;

// Stone blocks at x 10 ... 13, z -8 ... -5; the fixture's bridge (x 0, z 2 ... 11) is its exit.
const char* kBotIsland = R"({"name": "Island", "position": [10, 0, -8], "components": [
    {"type": "SpawnZoneBounds", "spawnBounds": {"center": [1.5, 0, 2], "extents": [1.5, 0, 2]}},
    {"type": "GroundItemZone", "exitBridges": ["Bridge"], "startSpawns": [{"Factor": 0.5, "Thing": "Things/Stone"}]}]})";

std::string BotAt(Vec3 at) {
  std::string racer = Racer("Bot", "Stone", at);
  const std::string components = R"("components": [)";
  return racer.insert(racer.find(components) + components.size(),
                      R"({"type": "BridgeGameBotAIController", "waitDelay": [0, 0]},)");
}

struct KeepToTheLine {
  const char* what;
  Vec3 start;
  int carried;
  float widest;  // how far beside the bridge's line it may be while over the bridge
};

TEST_F(RaceGround, ABotKeepsToTheBridgesLine) {
  const KeepToTheLine cases[] = {
      {"empty in the bridge's middle, its blocks behind and aside", {0, 0, 7}, 0, 1.0f},
      {"carrying, from aside of the bridge's start", {8, 0, -4}, 8, 0.6f},
  };
  for (const KeepToTheLine& c : cases) {
    SCOPED_TRACE(c.what);
    Load(std::string(kBotIsland) + "," + BotAt(c.start));
    if (c.carried) Give("Bot", "Stone", c.carried);
    float widest = 0;
    bool leftTheBridge = false, wentOn = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      w.Step();
      Vec3 at = w.Find("Bot")->transform().position();
      bool over = at.z > 2.5f && at.z < 10.5f;
      if (over) widest = std::max(widest, std::abs(at.x));
      leftTheBridge |= c.carried == 0 && at.z < 1.5f;
      wentOn |= c.carried > 0 && at.z > 4;
    }
    EXPECT_LT(widest, c.widest);
    EXPECT_TRUE(c.carried ? wentOn : leftTheBridge);
  }
}

}  // namespace
}  // namespace by
