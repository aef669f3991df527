// The exit gate on a bridge: open while a racer who may still use the bridge stands in it, shut for good
// for a racer the bridge closed behind.
#include "platform/anim/animator.h"
#include "race/gate_exit.h"
#include "race_kit.h"

namespace by {
namespace {

using test::Racer;
using test::RaceGround;

TEST_F(RaceGround, AnExitGateOpensForRacersTheBridgeIsStillOpenFor) {
  Load(Racer("Runner", "Stone", {0, 0, 0}) + "," + Racer("Late", "Logs", {-8, 0, -6}) +
       R"(, {"name": "Leaf"}, {"name": "DoorAnimator", "components": [
         {"type": "Animator", "parameters": [{"name": "Open", "type": "Bool"}]}]})");
  // On the bridge's own object its volume is the gate's.
  auto* gate = bridge->gameObject().AddComponent<GateExit>();
  GameObject* leaf = w.Find("Leaf");
  gate->door = leaf;
  gate->animator = w.Find("DoorAnimator")->GetComponent<Animator>();
  auto open = [&] { return gate->animator->GetBool("Open"); };
  w.Step();
  EXPECT_FALSE(gate->IsOpen());
  Give("Runner", "Stone", 12);
  Walk("Runner", {0, 0, 1}, 1);
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_TRUE(open());
  EXPECT_FALSE(leaf->activeSelf()) << "the leaf is out of the way";
  Walk("Runner", {0, 0, 1}, 4);
  ASSERT_TRUE(bridge->IsClosedFor(Pack("Runner")));
  EXPECT_FALSE(gate->IsOpen()) << "shut once the runner left";
  EXPECT_TRUE(leaf->activeSelf());
  w.Find("Runner")->transform().SetPosition({0, 0, 9});
  w.Step(3);
  EXPECT_FALSE(gate->IsOpen()) << "the runner is banned: the bridge closed behind it";
  w.Find("Late")->transform().SetPosition({0, 0, 4});
  w.Step(3);
  EXPECT_TRUE(gate->IsOpen()) << "the late racer may still build";
  EXPECT_TRUE(open());
  w.Find("Late")->transform().SetPosition({8, 0, -6});
  w.Step(3);
  EXPECT_FALSE(open());
}

}  // namespace
}  // namespace by
