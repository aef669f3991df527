/*
 * Checks the service that flies things to a new owner or to a free point: the path, the landing,
 * and what becomes of a flight when the thing, its visual or its owner goes away. The tests start
 * flights with MoveToNewOwner, step the world part of the way and read the thing's state and the
 * manager's tasks, some after changing the owner or the visual in between. Contains is true while
 * a flight lasts and false once the thing has landed.
 */
#include "core/objects_pool.h"
#include "things/things_position_manager.h"
#include "things_test_kit.h"

namespace by {
namespace {

using test::ExpectNear;

struct Flights : test::ThingsTest {
  ThingsPositionManager* manager = nullptr;
  GameObject* holder = nullptr;
  void SetUp() override {
    // The base set-up comes first, since it lays the fixture file and starts the game before the
    // scene is loaded.
    test::ThingsTest::SetUp();
    w.LoadSceneText(R"({"objects": [
        {"name": "Things", "components": [{"type": "ThingsPositionManager", "defaultFlyTime": 0.5,
          "yCurve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]}]},
        {"name": "Holder", "position": [4, 0, 0], "rotation": [0, 90, 0]}]})");
    manager = w.Find("Things")->GetComponent<ThingsPositionManager>();
    holder = w.Find("Holder");
  }
};

TEST_F(Flights, AThingFliesOnAnArcAndLandsInItsPlaceUnderTheOwner) {
  ThingPtr log = Make("Logs");
  manager->MoveToNewOwner(log, &holder->transform(), {0, 1, 0}, {0, 0, 0}, Vec3(0.4f), std::nullopt, true);
  EXPECT_TRUE(manager->Contains(log.get()));
  w.StepSeconds(0.25);
  // Half way: half the straight path plus the top of the arc, half the change of scale.
  ExpectNear(log->Position(), {2, 0.5f + 1, 0}, 1e-3f);
  ExpectNear(log->LocalScale(), Vec3(0.7f), 1e-3f);
  // In flight the visual has no parent; it goes under the holder only on landing.
  EXPECT_EQ(log->Visual()->transform().parent(), nullptr);
  w.StepSeconds(0.25);
  EXPECT_FALSE(manager->Contains(log.get()));
  EXPECT_EQ(log->Visual()->transform().parent(), &holder->transform());
  ExpectNear(log->LocalPosition(), {0, 1, 0});
  ExpectNear(log->Position(), {4, 1, 0});
  // Zero angles are relative to the owner, so the log ends with the holder's own turn of 90
  // degrees.
  EXPECT_NEAR(Angle(log->Rotation(), holder->transform().rotation()), 0, 0.1f);
  w.StepSeconds(1.1);  // the landing punch ends on the stored scale
  ExpectNear(log->LocalScale(), Vec3(0.4f));
}

TEST_F(Flights, TheDestinationFollowsAMovingOwner) {
  ThingPtr stone = Make("Stone");
  manager->MoveToNewOwner(stone, &holder->transform(), Vec3(0), Vec3(0));
  w.StepSeconds(0.2);
  // Moved 0.2 s into a flight of 0.5 s, so an end point fixed at the start would miss the new
  // place.
  holder->transform().SetPosition({10, 0, 5});
  w.StepSeconds(0.3);
  ExpectNear(stone->Position(), {10, 0, 5});
}

TEST_F(Flights, ANewFlightOfTheSameThingReplacesTheOldOne) {
  ThingPtr wool = Make("Wool");
  manager->MoveToNewOwner(wool, &holder->transform(), Vec3(0), Vec3(0));
  w.StepSeconds(0.2);
  manager->MoveToNewOwner(wool, nullptr, {0, 0, -3}, Vec3(0), std::nullopt, 1.0f);
  EXPECT_EQ(manager->tasks.size(), 1u);
  // The first flight would have ended 0.3 s after the replacement, so still flying at 0.5 s shows
  // that its time no longer counts.
  w.StepSeconds(0.5);
  EXPECT_TRUE(manager->Contains(wool.get()));  // the new flight takes its full second
  w.StepSeconds(0.5);
  EXPECT_EQ(wool->Visual()->transform().parent(), nullptr);
  ExpectNear(wool->Position(), {0, 0, -3});
}

TEST_F(Flights, FlightTimesBelowATenthOfASecondAreRaised) {
  ThingPtr coal = Make("Coal");
  manager->MoveToNewOwner(coal, nullptr, {1, 0, 0}, Vec3(0), std::nullopt, 0.0f);
  // Zero is raised to 0.1 s, which is six frames at 60 a second; after five, about 0.083 s, the
  // coal still flies.
  w.Step(5);
  EXPECT_TRUE(manager->Contains(coal.get()));
  w.Step(1);
  EXPECT_FALSE(manager->Contains(coal.get()));
}

TEST_F(Flights, AThingWhoseVisualIsDestroyedMidFlightIsDropped) {
  ThingPtr gem = Make("Gems");
  manager->MoveToNewOwner(gem, &holder->transform(), Vec3(0), Vec3(0));
  w.Step();
  Destroy(gem->Visual());
  w.Step();
  EXPECT_TRUE(manager->tasks.empty());
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Flights, AHolderDestroyedMidFlightSendsItsThingBackToThePool) {
  ThingPtr iron = Make("Iron");
  GameObject* visual = iron->Visual();
  manager->MoveToNewOwner(iron, &holder->transform(), Vec3(0), Vec3(0));
  w.Step();
  Destroy(holder);
  w.Step();
  EXPECT_TRUE(manager->tasks.empty());
  // With no owner left to land under, the thing is destroyed and its visual released.
  EXPECT_TRUE(iron->IsDestroyed());
  EXPECT_FALSE(visual->activeSelf());
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Flights, AThingDestroyedLaterKeepsFlyingUntilItsVisualIsReleasedAndThenLetsGo) {
  ThingPtr glass = Make("Glass");
  GameObject* visual = glass->Visual();
  manager->MoveToNewOwner(glass, nullptr, {0, 0, 10}, Vec3(0), Vec3(0), 1.0f, true);
  glass->Destroy(0.5f);
  w.StepSeconds(0.4);
  EXPECT_GT(glass->Position().z, 3);
  w.StepSeconds(0.2);
  EXPECT_TRUE(glass->IsDestroyed());
  // The released copy serves a new thing, and the old flight must not move it.
  ThingPtr next = Make("Glass", {7, 0, 0});
  ASSERT_EQ(next->Visual(), visual);
  // Runs to 1.1 s, past the old flight's full second, which would have ended with the copy at z =
  // 10.
  w.StepSeconds(0.5);
  ExpectNear(next->Position(), {7, 0, 0});
  EXPECT_TRUE(manager->tasks.empty());
}

}  // namespace
}  // namespace by
