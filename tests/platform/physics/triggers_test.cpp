/*
 * Runs small scenes through the physics phase and checks which trigger enters and exits the logs
 * on the objects record. A typical test builds JSON text with Obj and Body, loads it into its own
 * TestWorld, changes something, steps, and takes the sorted calls. Taking also empties the shared
 * static list, so an expectation covers just the calls since the last take. New contacts are found
 * in a step, while disabling a collider or deactivating an object reports the exits at once. The
 * parameterised suite checks shapes pair by pair; the single tests after it cover movement,
 * lifetime, filtering and bodies.
 */
#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "trigger_log.h"

namespace by {
namespace {

using Calls = std::vector<std::string>;
using test::TakeTriggerCalls;

class Triggers : public ::testing::Test {
 protected:
  // The call list is static and outlives each test's world, so whatever an earlier test left in it
  // is dropped before this one starts.
  void SetUp() override { TakeTriggerCalls(); }
  // A scene of the given objects, each also carrying a trigger log.
  void Load(const std::vector<std::string>& objects) {
    std::string text = R"({"objects": [)";
    // The comma goes in front of every object but the first, because JSON allows none after the
    // last.
    for (size_t i = 0; i < objects.size(); ++i) text += (i ? "," : "") + objects[i];
    w.LoadSceneText(text + "]}");
  }
  // The object must exist: the result of Find is used without a null check.
  void Move(const std::string& name, Vec3 p) { w.Find(name)->transform().SetPosition(p); }
  test::TestWorld w;
};

// Placement is a run of JSON members without a leading comma, or empty. The collider text lands
// inside the component array, so it may hold several components separated by commas, which Body
// relies on.
std::string Obj(const std::string& name, const std::string& placement, const std::string& collider) {
  return R"({"name": ")" + name + "\"" + (placement.empty() ? "" : ", " + placement) + R"(, "components": [)" +
         collider + R"(, {"type": "PhysicsTestTriggerLog"}]})";
}

// The same on a kinematic body: contacts need one on at least one side.
std::string Body(const std::string& name, const std::string& placement, const std::string& collider) {
  // The Rigidbody is appended to the collider text and so becomes one more entry of the same
  // component array, ahead of the log.
  return Obj(name, placement, collider + R"(, {"type": "Rigidbody"})");
}

// One pair of objects and whether they should report each other. The expected calls spell out "A"
// and "B", so the objects with the colliders must keep these names, even when one sits under a
// parent. The description becomes the test's name and has to stay unique.
struct PairCase {
  const char* what;
  std::string a, b;  // objects "A" and "B"
  bool reports;
};

// Shapes whose world boxes overlap, so that only the exact test tells them apart.
std::vector<PairCase> PairCases() {
  // The box reaches 1 from its centre along each axis. A sphere of radius 0.5 at x = 1.4 starts at
  // 0.9 and touches; at 1.6 it starts at 1.1 and does not. At (1.4, 1.4) the nearest point is the
  // corner (1, 1), about 0.57 away and so out of reach. Turned by 45 degrees about Y, the box
  // reaches 1.41 along X, past the 1.3 where the sphere at 1.8 begins.
  const std::string trigBox2 = R"({"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true})";
  const std::string sphere = R"({"type": "SphereCollider", "radius": 0.5})";
  // A thin box turned upright on a parent of scale 2: it reaches 1 up and down, 0.2 sideways.
  const std::string upright = R"({"name": "P", "scale": [2, 2, 2], "children": [)" +
      Obj("A", R"("rotation": [0, 0, 90])", R"({"type": "BoxCollider", "size": [1, 0.2, 0.2], "isTrigger": true})") +
      "]}";
  // A capsule's height includes its caps: with height 4 and radius 0.5 the inner segment ends at
  // 1.5. The sphere at (2.2, 0.3) is 0.76 from that end, less than the radii's sum of 1; the one
  // at (2.3, 0.7) is 1.06 away and misses. The crossed boxes each reach 0.71 towards the other,
  // more than the 1.3 between them. The last two cases are about flags, not shape: two triggers
  // report each other, two overlapping solids report nothing.
  return {
      {"box and sphere beside a face", Obj("A", "", trigBox2), Body("B", R"("position": [1.4, 0, 0])", sphere), true},
      {"box and sphere apart", Obj("A", "", trigBox2), Body("B", R"("position": [1.6, 0, 0])", sphere), false},
      {"rotated box reaches with its corner", Obj("A", R"("rotation": [0, 45, 0])", trigBox2),
       Body("B", R"("position": [1.8, 0, 0])", sphere), true},
      {"box and sphere off its corner", Obj("A", "", trigBox2), Body("B", R"("position": [1.4, 1.4, 0])", sphere), false},
      {"scaled box", Obj("A", R"("scale": [4, 1, 1])", R"({"type": "BoxCollider", "isTrigger": true})"),
       Body("B", R"("position": [2.3, 0, 0])", sphere), true},
      {"scaled box, sphere past its end", Obj("A", R"("scale": [4, 1, 1])", R"({"type": "BoxCollider", "isTrigger": true})"),
       Body("B", R"("position": [2.6, 0, 0])", sphere), false},
      {"box on a scaled parent, rotated upright", upright,
       Body("B", R"("position": [0, 1.3, 0])", R"({"type": "SphereCollider", "radius": 0.4})"), true},
      {"box on a scaled parent, sphere beside the thin side", upright,
       Body("B", R"("position": [1.3, 0, 0])", R"({"type": "SphereCollider", "radius": 0.4})"), false},
      {"two diamonds apart", Obj("A", R"("rotation": [0, 0, 45])", R"({"type": "BoxCollider", "isTrigger": true})"),
       Body("B", R"("position": [1, 1, 0], "rotation": [0, 0, 45])", R"({"type": "BoxCollider"})"), false},
      {"two diamonds touching", Obj("A", R"("rotation": [0, 0, 45])", R"({"type": "BoxCollider", "isTrigger": true})"),
       Body("B", R"("position": [0.6, 0.6, 0], "rotation": [0, 0, 45])", R"({"type": "BoxCollider"})"), true},
      {"boxes crossed edge to edge",
       Obj("A", R"("rotation": [45, 0, 0])", R"({"type": "BoxCollider", "size": [4, 1, 1], "isTrigger": true})"),
       Body("B", R"("position": [0, 1.3, 0], "rotation": [0, 0, 45])",
            R"({"type": "BoxCollider", "size": [1, 1, 4]})"), true},
      {"spheres", Obj("A", "", R"({"type": "SphereCollider", "radius": 1, "isTrigger": true})"),
       Body("B", R"("position": [0, 0, 1.45])", sphere), true},
      {"spheres apart", Obj("A", "", R"({"type": "SphereCollider", "radius": 1, "isTrigger": true})"),
       Body("B", R"("position": [0, 0, 1.55])", sphere), false},
      {"capsule along X and a sphere past its cap",
       Obj("A", "", R"({"type": "CapsuleCollider", "radius": 0.5, "height": 4, "direction": 0, "isTrigger": true})"),
       Body("B", R"("position": [2.2, 0.3, 0])", sphere), true},
      {"capsule cap and a sphere beside the corner of its bounds",
       Obj("A", "", R"({"type": "CapsuleCollider", "radius": 0.5, "height": 4, "direction": 0, "isTrigger": true})"),
       Body("B", R"("position": [2.3, 0.7, 0])", sphere), false},
      {"capsules crossed", Obj("A", "", R"({"type": "CapsuleCollider", "radius": 0.3, "height": 4, "isTrigger": true})"),
       Body("B", R"("position": [0.5, 0, 0])",
            R"({"type": "CapsuleCollider", "radius": 0.3, "height": 4, "direction": 2})"), true},
      {"capsule and box corner",
       Obj("A", R"("position": [1.5, 1.5, 0])",
           R"({"type": "CapsuleCollider", "radius": 0.5, "height": 1, "isTrigger": true})"),
       Body("B", "", R"({"type": "BoxCollider", "size": [2, 2, 2]})"), false},
      {"capsule turned upright onto a box",
       Obj("A", R"("position": [0, 2.6, 0], "rotation": [0, 0, 90])",
           R"({"type": "CapsuleCollider", "radius": 0.5, "height": 4, "direction": 0, "isTrigger": true})"),
       Body("B", "", R"({"type": "BoxCollider", "size": [2, 2, 2]})"), true},
      {"two triggers", Obj("A", "", trigBox2), Body("B", R"("position": [1, 0, 0])", trigBox2), true},
      {"two solids", Obj("A", "", R"({"type": "BoxCollider"})"), Body("B", R"("position": [0.5, 0, 0])", sphere), false},
  };
}

// Joins the fixture's scene helpers with the parameter, so one test body can serve all the cases.
class TriggerPairs : public Triggers, public ::testing::WithParamInterface<PairCase> {};

// Three steps in contact must give one enter per side: the list keeps duplicates, so a repeated
// enter would make it longer. Moving B 50 away then has to give one exit per side over two steps,
// and a pair that never met must stay silent there too.
TEST_P(TriggerPairs, ReportEnterOnceAndExitWhenParted) {
  const PairCase& c = GetParam();
  Load({c.a, c.b});
  w.Step(3);
  // The expected calls are written in sorted order, as they are taken. The parentheses keep the
  // macro from splitting the braced list at its comma.
  if (c.reports) EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
  else EXPECT_EQ(TakeTriggerCalls(), Calls{});
  Move("B", {50, 0, 0});
  w.Step(2);
  if (c.reports) EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
  else EXPECT_EQ(TakeTriggerCalls(), Calls{});
}

// Test names may hold only letters, digits and underscores, so other characters are replaced:
// "spheres apart" becomes "spheres_apart". The cast is needed because isalnum is undefined for
// negative char values.
INSTANTIATE_TEST_SUITE_P(Shapes, TriggerPairs, ::testing::ValuesIn(PairCases()), [](const auto& info) {
  std::string name;
  for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

// With the ball below, this box makes contact along X while the centres are less than 1 + 0.5 =
// 1.5 apart. The tests use 0 to 1 for inside and 4 or more for outside.
const std::string kTrigger = R"({"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true})";
const std::string kBall = R"({"type": "SphereCollider", "radius": 0.5})";

TEST_F(Triggers, EnterWhenMovedInAndWhenResizedToReach) {
  Load({Obj("A", "", kTrigger), Body("B", R"("position": [4, 0, 0])", kBall)});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
  Move("B", {1, 0, 0});
  EXPECT_EQ(TakeTriggerCalls(), Calls{});  // contacts are found in the physics phase
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
  Move("B", {4, 0, 0});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
  // Half of 8 is 4, so the box's face now reaches the centre of the ball at x = 4. The field is
  // written directly, and the next step has to notice it.
  w.Find("A")->GetComponent<BoxCollider>()->size = {8, 2, 2};
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
  w.Find("B")->GetComponent<SphereCollider>()->radius = 0.01f;
  // The smaller radius alone would leave the ball touching the face at 4. The offset moves its
  // centre to x = 6 and so parts the pair.
  w.Find("B")->GetComponent<SphereCollider>()->center = {2, 0, 0};
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
}

// Only P moves; B keeps its local place. Nothing is taken after the first step, so an enter
// reported too early would be in the final list too and fail the check if it repeated.
TEST_F(Triggers, ParentMovesCarryChildColliders) {
  Load({Obj("A", "", kTrigger), R"({"name": "P", "position": [10, 0, 0], "children": [)" + Body("B", "", kBall) + "]}"});
  w.Step();
  Move("P", {0.5f, 0, 0});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
}

// Adding the components reports nothing by itself, even though B already stands inside A. The pair
// is found by the next step.
TEST_F(Triggers, EnterForCollidersCreatedAtRunTime) {
  Load({Obj("A", "", kTrigger)});
  w.Step();
  GameObject* b = w.world().CreateObject("B");
  b->transform().SetPosition({0.5f, 0, 0});
  b->AddComponent<test::TriggerLog>();
  b->AddComponent<SphereCollider>();
  b->AddComponent<Rigidbody>();
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
}

// The two directions differ in timing: enabling waits for the next step to report the enter, while
// disabling reports the exit within the call. The two further steps show that the exit is not
// reported again.
TEST_F(Triggers, DisablingEndsThePairAtOnceAndEnablingStartsIt) {
  Load({Obj("A", "", kTrigger), Body("B", "", R"({"type": "SphereCollider", "enabled": false})")});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
  auto* ball = w.Find("B")->GetComponent<SphereCollider>();
  ball->SetEnabled(true);
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
  ball->SetEnabled(false);
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
  w.Step(2);
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
  // The trigger's side works the same way.
  ball->SetEnabled(true);
  w.Step();
  TakeTriggerCalls();
  w.Find("A")->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
}

// Only the log on A is disabled, not its collider, and "A+B" is still expected. Disabling the
// collider is what ends a pair.
TEST_F(Triggers, DisabledBehavioursStillHearTheirObjectsContacts) {
  Load({Obj("A", "", kTrigger), Body("B", R"("position": [5, 0, 0])", kBall)});
  w.Find("A")->GetComponent<test::TriggerLog>()->SetEnabled(false);
  Move("B", {0, 0, 0});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
}

TEST_F(Triggers, DeactivatingEitherObjectOrAParentEndsThePair) {
  Load({Obj("A", "", kTrigger), R"({"name": "P", "children": [)" + Body("B", "", kBall) + "]}"});
  w.Step();
  TakeTriggerCalls();
  w.Find("P")->SetActive(false);
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
  GameObject* p = nullptr;
  // P is inactive at this point and is looked up by walking the world's objects. The callback
  // returns true until P is found and false from then on.
  w.world().ForEachObject([&](GameObject& go) {
    if (go.name == "P") p = &go;
    return p == nullptr;
  });
  p->SetActive(true);
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
  w.Find("A")->SetActive(false);
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
}

// The destroyed side's own log is not heard: just "A-B" is expected, without "B-A". B and C
// overlap as well, but both are solid and so make no trigger calls. The final count checks that no
// contact outlives its collider.
TEST_F(Triggers, DestroyingOneSideReportsItsExitToTheOtherByTheNextPhase) {
  Load({Obj("A", "", kTrigger), Body("B", "", kBall), Body("C", R"("position": [0, 0.5, 0])", kBall)});
  w.Step();
  TakeTriggerCalls();
  Destroy(w.Find("B"));
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), Calls{"A-B"});
  Destroy(w.Find("A"));
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), Calls{"C-A"});
  EXPECT_EQ(w.world().Module<PhysicsWorld>().contactCount(), 0u);
}

// A pick-up: the trigger destroys whatever enters it.
struct Swallower : Behaviour {
  // Destroys the whole object, not just the collider that entered, from within the physics phase's
  // own callback.
  void OnTriggerEnter(Collider* other) override { Destroy(&other->gameObject()); }
};

TEST_F(Triggers, DestroyingFromAnEnterCallback) {
  Load({Obj("A", "", kTrigger), Body("B", "", kBall), Body("C", R"("position": [0, 0.5, 0])", kBall)});
  w.Find("A")->AddComponent<Swallower>();
  w.Step();
  // Both balls are swallowed in the same phase; the trigger hears each enter and, by the frame's end,
  // each exit (a ball's own side may hear its enter before it goes, never after).
  auto calls = TakeTriggerCalls();
  // Single calls are counted instead of comparing the whole list, because "B+A" and "C+A" may or
  // may not be there.
  for (const char* c : {"A+B", "A-B", "A+C", "A-C"}) EXPECT_EQ(std::count(calls.begin(), calls.end(), c), 1) << c;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "B-A"), 0);
  EXPECT_EQ(w.Find("B"), nullptr);
  EXPECT_EQ(w.Find("C"), nullptr);
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
}

// The matrix is symmetric: it is set as (8, 9) but read and cleared as (9, 8). Changing it while
// objects overlap takes effect in the next step, as an enter or an exit for just the pairs
// concerned. In the end B leaves by moving to layer 10, already ignored against A's layer 8.
TEST_F(Triggers, LayerMatrixFiltersPairsAndReportsWhenItChanges) {
  Load({Obj("A", R"("layer": 8)", kTrigger), Body("B", R"("layer": 9)", kBall), Body("C", R"("layer": 10)", kBall)});
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+C", "C+A"}));
  Physics::IgnoreLayerCollision(9, 8, false);
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
  Physics::IgnoreLayerCollision(8, 10);
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-C", "C-A"}));
  // An object moved to an ignored layer leaves.
  w.Find("B")->layer = 10;
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
}

TEST_F(Triggers, LayerNumbersOutsideTheMatrixAreRefused) {
  Physics::IgnoreLayerCollision(3, 32);
  EXPECT_EQ(w.Errors(), (std::vector<std::string>{"IgnoreLayerCollision: layer numbers must be between 0 and 31"}));
  // The refused 32 must not have been clamped to the last valid layer.
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 31));
}

// The ignore is set between two colliders, in either order, so C on the same spot still reports.
// Clearing it during an overlap gives an enter in the next step, and setting it again gives an
// exit.
TEST_F(Triggers, IgnoredPairsStaySilentWhileOthersReport) {
  Load({Obj("A", "", kTrigger), Body("B", R"("position": [5, 0, 0])", kBall), Body("C", R"("position": [5, 0, 0])", kBall)});
  auto* a = w.Find("A")->GetComponent<BoxCollider>();
  auto* b = w.Find("B")->GetComponent<SphereCollider>();
  Physics::IgnoreCollision(a, b);
  EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
  Move("B", {0, 0, 0});
  Move("C", {0, 0, 0});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+C", "C+A"}));
  Physics::IgnoreCollision(a, b, false);
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A"}));
  Physics::IgnoreCollision(b, a);
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A"}));
}

// A and C overlap throughout, but neither ever has a body, so no call between them is expected
// even after B gets one through its parent. Destroying the body ends B's pairs although nothing
// has moved.
TEST_F(Triggers, StaticPairsStaySilentUntilOneSideIsABody) {
  Load({Obj("A", "", kTrigger), Obj("B", R"("position": [5, 0, 0])", kBall), Obj("C", "", kTrigger)});
  Move("B", {0.5f, 0, 0});
  w.Step(2);
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
  // A body added to a parent carries its children's colliders.
  GameObject* holder = w.world().CreateObject("Holder");
  w.Find("B")->transform().SetParent(&holder->transform());
  auto* body = holder->AddComponent<Rigidbody>();
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A+B", "B+A", "B+C", "C+B"}));
  Destroy(body);
  w.Step(2);
  EXPECT_EQ(TakeTriggerCalls(), (Calls{"A-B", "B-A", "B-C", "C-B"}));
}

// The CharacterController serves as the body here, as the scene has no Rigidbody. Reach sits at
// the same place as Unit, yet no call passes between the child and its parent.
TEST_F(Triggers, EachColliderPairReportsOnItsOwnObjects) {
  // A unit with its body on its own object and a reach trigger on a child, inside a building's trigger.
  Load({Obj("Building", "", R"({"type": "BoxCollider", "size": [6, 2, 6], "isTrigger": true})"),
        R"({"name": "Unit", "components": [{"type": "CharacterController"}, {"type": "PhysicsTestTriggerLog"}],
            "children": [)" + Obj("Reach", "", R"({"type": "SphereCollider", "radius": 1.5, "isTrigger": true})") + "]}"});
  w.Step();
  EXPECT_EQ(TakeTriggerCalls(),
            (Calls{"Building+Reach", "Building+Unit", "Reach+Building", "Unit+Building"}));
}

// The two colliders share a centre, one is a trigger and a body is present, so belonging to the
// same object is the only thing that keeps them silent.
TEST_F(Triggers, CollidersOfOneObjectDoNotMeetEachOther) {
  Load({R"({"name": "A", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "SphereCollider"},
           {"type": "Rigidbody"}, {"type": "PhysicsTestTriggerLog"}]})"});
  w.Step(2);
  EXPECT_EQ(TakeTriggerCalls(), Calls{});
}

TEST_F(Triggers, ManyPairsAtOnce) {
  // A row of triggers, each overlapping its neighbours, and a ball in every second one.
  std::vector<std::string> objects;
  for (int i = 0; i < 20; ++i) {
    std::string at = "\"position\": [" + std::to_string(i * 1.5) + ", 0, 0]";
    objects.push_back(Body("T" + std::to_string(i), at, kTrigger));
  }
  Load(objects);
  w.Step();
  auto calls = TakeTriggerCalls();
  // Neighbours 1.5 apart overlap (size 2), the next ones (3 apart) do not: 19 pairs, both sides.
  EXPECT_EQ(calls.size(), 38u);
  // A contact is counted once per pair, while the log holds one call for each side: 19 against 38.
  EXPECT_EQ(w.world().Module<PhysicsWorld>().contactCount(), 19u);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "T3+T4"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "T3+T5"), 0);
}

}  // namespace
}  // namespace by
