/*
 * Checks a thing on its own: how its visual comes from the object pool, is swapped on a state
 * change and given back on destruction, and how its stored scale drives the punch and creation
 * tweens. Several checks compare visual pointers, because the pool hands a released copy to the
 * next taker of the same template. Tween and delay checks step the world to moments on either side
 * of the expected change. The last two tests cover what kinds derive from their type and the
 * lookup by name.
 */
#include <stdexcept>

#include "core/objects_pool.h"
#include "core/things_options.h"
#include "things_test_kit.h"

namespace by {
namespace {

using test::ExpectNear;
using Things = test::ThingsTest;

TEST_F(Things, ADroppedKindWithoutGroundTemplateShowsItsNormalVisualInPlace) {
  GameObject* holder = w.world().CreateObject("Holder");
  holder->transform().SetPosition({5, 0, 0});
  ThingPtr log = Make("Logs", {6, 1, 0});
  log->SetParent(&holder->transform());
  log->SetLocalScale(Vec3(0.4f));
  GameObject* before = log->Visual();

  // Parent, position and scale are set before the switch, because they have to survive the
  // visual's trip through the pool.
  log->SetState(ThingState::Dropped);

  ASSERT_NE(log->Visual(), nullptr);
  EXPECT_EQ(log->Visual()->name, "Logs(Clone)");
  EXPECT_EQ(log->Visual(), before);  // given back and handed out again
  EXPECT_TRUE(before->activeSelf());
  EXPECT_EQ(log->Visual()->transform().parent(), &holder->transform());
  ExpectNear(log->Position(), {6, 1, 0});
  ExpectNear(log->LocalScale(), Vec3(0.4f));
}

TEST_F(Things, GroundStateUsesTheGroundTemplateAndTheSameStateKeepsTheVisual) {
  ThingPtr coin = Make("Coins");
  GameObject* normal = coin->Visual();
  coin->SetState(ThingState::Default);
  EXPECT_EQ(coin->Visual(), normal);
  coin->SetState(ThingState::Dropped);
  EXPECT_EQ(coin->Visual()->name, "CoinsDropped(Clone)");
  coin->SetState(ThingState::Default);
  EXPECT_EQ(coin->Visual(), normal);  // the pool hands the same copy back
}

TEST_F(Things, EqualThingsShareTypeAndColourButNotTheKind) {
  ThingPtr planks = Make("Planks");
  ThingPtr twin = Make("TestPlanksTwin");
  ThingPtr logs = Make("Logs");
  EXPECT_TRUE(planks->IsEqualThing(twin.get()));
  EXPECT_TRUE(planks->IsEqualThing(Kind("TestPlanksTwin").get()));
  EXPECT_NE(planks->Config(), twin->Config());
  EXPECT_FALSE(planks->IsEqualThing(logs.get()));  // same type, other colour
  EXPECT_FALSE(Make("Bricks")->IsEqualThing(Kind("Stone").get()));
  // The casts choose between the Thing and ThingConfig overloads; a bare nullptr would be
  // ambiguous.
  EXPECT_FALSE(planks->IsEqualThing(static_cast<const Thing*>(nullptr)));
  EXPECT_FALSE(planks->IsEqualThing(static_cast<const ThingConfig*>(nullptr)));
}

TEST_F(Things, DestroyTellsListenersAtOnceAndReleasesNowOrAfterTheDelay) {
  ThingPtr now = Make("Stone");
  ThingPtr later = Make("Stone");
  GameObject* nowVisual = now->Visual();
  GameObject* laterVisual = later->Visual();
  int told = 0;
  later->OnBeforeDestroy.Subscribe([&](Thing* t) {
    EXPECT_EQ(t, later.get());
    ++told;
  });

  now->Destroy(0);
  later->Destroy(0.5f);

  EXPECT_TRUE(now->IsDestroyed());
  EXPECT_FALSE(nowVisual->activeSelf());
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(later->IsDestroyed());
  // 0.45 s falls short of the 0.5 s delay, and the next 0.1 s goes past it to 0.55 s.
  w.StepSeconds(0.45);
  EXPECT_TRUE(laterVisual->activeSelf());
  w.StepSeconds(0.1);
  EXPECT_TRUE(later->IsDestroyed());
  EXPECT_FALSE(laterVisual->activeSelf());
  EXPECT_EQ(ObjectsPool::Instance().freeCount(Kind("Stone")->VisualObjectPrefab), 2u);
}

TEST_F(Things, AFailingDestroyListenerIsLoggedAndDestructionGoesOn) {
  ThingPtr wool = Make("Wool");
  wool->OnBeforeDestroy.Subscribe([](Thing*) { throw std::runtime_error("listener broke"); });
  wool->Destroy();
  EXPECT_TRUE(wool->IsDestroyed());
  // Comparing the whole list also fails on a second error, and the prefix must match the logged
  // spelling letter for letter.
  EXPECT_EQ(w.Errors(), std::vector<std::string>{"SafeInfoke Exception: listener broke"});
}

TEST_F(Things, AVisualDestroyedWithItsSceneReadsAsDestroyedAndSettersDoNothing) {
  ThingPtr bread = Make("Bread");
  Destroy(bread->Visual());
  EXPECT_TRUE(bread->IsDestroyed());
  bread->SetPosition({1, 2, 3});
  bread->SetParent(nullptr);
  bread->PlayPunchTween();
  bread->PlayCreationTween();
  // The scale is stored apart from the visual, so it still reads back as 2 after the visual is
  // gone.
  bread->SetLocalScale(Vec3(2));
  EXPECT_EQ(bread->LocalScale(), Vec3(2));
  bread->Destroy();
  w.Step();
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Things, PunchesStartFromTheStoredScaleSoRepeatsNeverGrowTheVisual) {
  ThingPtr brick = Make("Bricks");
  brick->SetLocalScale(Vec3(0.4f));
  brick->PlayPunchTween();
  w.StepSeconds(0.1);
  Vec3 swollen = brick->LocalScale();
  // Makes sure the punch is under way; with the scale still at 0.4 the comparison below would
  // prove nothing.
  EXPECT_GT(swollen.x, 0.41f);
  brick->PlayPunchTween();  // starts over from 0.4, not from the swollen scale
  w.StepSeconds(0.1);
  ExpectNear(brick->LocalScale(), swollen, 1e-3f);
  w.StepSeconds(1);
  ExpectNear(brick->LocalScale(), Vec3(0.4f));
}

TEST_F(Things, CreationTweenGrowsFromNothingThenPunches) {
  ThingPtr bread = Make("Bread");
  bread->SetLocalScale(Vec3(0.4f));
  bread->PlayCreationTween();
  EXPECT_EQ(bread->LocalScale(), Vec3(0));
  w.StepSeconds(0.15);
  ExpectNear(bread->LocalScale(), Vec3(0.4f), 0.02f);
  // By 0.45 s after the start the growth is over and the punch is running; the check accepts a
  // scale on either side of 0.4.
  w.StepSeconds(0.3);
  EXPECT_GT(std::abs(bread->LocalScale().x - 0.4f), 0.005f);  // punching
  w.StepSeconds(1);
  ExpectNear(bread->LocalScale(), Vec3(0.4f));
}

TEST_F(Things, AReusedVisualLosesTheTweensOfItsLastThing) {
  ThingPtr first = Make("Iron");
  first->SetLocalScale(Vec3(0.4f));
  first->PlayPunchTween();
  GameObject* visual = first->Visual();
  first->Destroy();
  ThingPtr second = Make("Iron");
  // The check below needs the same copy: only then could the first thing's punch, based on 0.4,
  // still pull the scale away from 1.
  ASSERT_EQ(second->Visual(), visual);
  w.StepSeconds(0.2);
  EXPECT_EQ(second->LocalScale(), Vec3(1));
}

// The type supplies the sound until the kind has its own, which then wins; with neither, the
// result is null.
TEST_F(Things, KindsDeriveTheirSoundAndEffectFromTheirType) {
  auto type = std::make_shared<ThingType>();
  type->MiningSound = std::make_shared<Asset>();
  auto kind = std::make_shared<ThingConfig>();
  EXPECT_EQ(kind->MiningSound(), nullptr);
  EXPECT_EQ(kind->ParticleObject(), nullptr);
  kind->ThingType = type;
  EXPECT_EQ(kind->MiningSound(), type->MiningSound);
  kind->miningSound = std::make_shared<Asset>();
  EXPECT_EQ(kind->MiningSound(), kind->miningSound);
}

TEST_F(Things, FindByNameIsExactAndNeverFails) {
  const ThingsOptions& options = *Resources::Load<ThingsOptions>("Things/ThingsOptions");
  // Compares pointers: the catalogue must hold the same loaded asset that Kind returns, not an
  // equal copy.
  EXPECT_EQ(options.FindByName("IronOre"), Kind("IronOre"));
  EXPECT_EQ(options.FindByName("ironore"), nullptr);
  EXPECT_EQ(options.FindByName("IronOre "), nullptr);
  EXPECT_EQ(options.FindByName(""), nullptr);
  EXPECT_EQ(options.FindByName("Unobtainium"), nullptr);
}

}  // namespace
}  // namespace by
