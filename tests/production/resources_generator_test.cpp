// Resource generators: a batch lands on the pile only after a watched rewarded advertisement, in bursts,
// then the offer rests; the player collects the pile; the pile comes back with the level's save.
#include "production/resources_generator.h"
#include "core/saves_controller.h"
#include "harness/scripted_ads.h"
#include "production_kit.h"
#include "ui/resource_generator_ui_element.h"

namespace by {
namespace {

using test::UnitObject;

constexpr Vec3 kOffer{10, 0, 0};    // inside the generator's own trigger
constexpr Vec3 kCollect{10, 0, 4};  // inside its collection zone

// Both trigger boxes are 2 wide. The offer's box spans z from -1 to 1 and the collection box z
// from 3 to 5, so a unit placed at kOffer or kCollect stands in just one of them.
std::string Generator() {
  return R"({"name": "WorldInfos", "components": [{"type": "UiObjectInfosPanel"}]},
    {"name": "Generator", "position": [10, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]},
      {"type": "ResourcesGenerator", "thingConfig": "Things/Logs", "maxItemsCount": 100, "itemPerAsk": 50,
       "thingsRoot": "Pile", "processingTrigger": "Collect", "uiPrefab": "Templates/UI/GeneratorOffer",
       "delayBetweenAsks": 60}],
     "children": [
      {"name": "Pile", "position": [0, 0, -2]},
      {"name": "Collect", "position": [0, 0, 4], "components": [{"type": "OnTriggerObserver"},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]}]})";
}

struct Generators : test::ProductionTest {
  // Not owned by the fixture: the pointer goes stale once another service is installed in its
  // place.
  test::ScriptedAds* ads = nullptr;
  void SetUp() override {
    ProductionTest::SetUp();
    ads = test::ScriptedAds::Install();
  }
  void TearDown() override {
    Sdk::SetAds(std::make_unique<NoAdsService>());
    ProductionTest::TearDown();
  }
  void LoadLevel() { Load(Generator() + "," + UnitObject("Unit", test::kAway, true, R"(, "defaultThingsCount": 30)")); }
  ResourcesGenerator& Gen() { return *w.Find("Generator")->GetComponent<ResourcesGenerator>(); }
  // The search includes inactive objects, so the offer is found while it is hidden too.
  ResourceGeneratorUIElement& Offer() { return *FindObjectOfType<ResourceGeneratorUIElement>(true); }
  int Pile() { return static_cast<int>(Gen().Things().size()); }
};

TEST_F(Generators, ABatchComesOnlyAfterAWatchedAdvertisementAndLandsInBursts) {
  LoadLevel();
  MoveTo("Unit", kOffer);
  w.Step(2);
  ads->watched = false;
  Offer().OnPressReward();
  // Three seconds is longer than a whole batch takes to land, so an empty pile means no reward and
  // not a late one.
  w.StepSeconds(3);
  EXPECT_EQ(Pile(), 0) << "closed early: no reward";
  ads->watched = true;
  Offer().OnPressReward();
  EXPECT_EQ(Pile(), 9) << "the first burst at once";
  EXPECT_EQ(Offer().CurrentState(), ResourceGeneratorUIElement::ShowState::ShowTimer);
  std::vector<int> bursts{Pile()};
  for (int i = 0; i < 6; ++i) {
    w.StepSeconds(0.45);
    bursts.push_back(Pile());
  }
  // A batch of 50 in bursts of 9 gives 9, 18, 27, 36 and 45, then the last 5. The seventh sample
  // shows that nothing follows.
  EXPECT_EQ(bursts, (std::vector<int>{9, 18, 27, 36, 45, 50, 50}));
  // The advertisement closed early counts as shown as well.
  EXPECT_EQ(ads->shown, 2);
  // Six samples of 0.45 s take 2.7 s off the 60, leaving 57.3; the tolerance absorbs frame
  // rounding.
  EXPECT_NEAR(Gen().CooldownLeft(), 60 - 6 * 0.45, 0.3);
}

TEST_F(Generators, ABatchFitsOnlyWhileAtMostHalfThePileIsTaken) {
  LoadLevel();
  // Called directly, so the batch comes without an advertisement.
  Gen().AddThings();
  w.StepSeconds(3);
  // With 50 of 100 taken, another 50 fits exactly; one more thing on the pile would leave too
  // little room.
  EXPECT_TRUE(Gen().AbleAddThings()) << "50 of 100";
  Gen().AddThings();
  w.StepSeconds(3);
  EXPECT_EQ(Pile(), 100);
  EXPECT_FALSE(Gen().AbleAddThings());
  // A call made while the batch does not fit must leave the pile as it is.
  Gen().AddThings();
  w.StepSeconds(3);
  EXPECT_EQ(Pile(), 100);
}

TEST_F(Generators, ThePlayerCollectsThePileAndTheRestComesBackWithTheSave) {
  LoadLevel();
  Gen().AddThings();
  w.StepSeconds(3);
  MoveTo("Unit", kCollect);
  w.StepSeconds(3);
  // The unit leaves before anything is counted, so the pack and the pile have stopped changing.
  MoveTo("Unit", test::kAway);
  w.Step(2);
  const int carried = Pack("Unit")->Count();
  EXPECT_NEAR(carried, 15, 1) << "one thing per 0.2 s tick";
  EXPECT_EQ(Pile(), 50 - carried);
  // The record is written by hand here, since the test does not wait for a save.
  Gen().UpdateSavableData();
  EXPECT_EQ(FindEntry(Game::SavesController().ActiveSaveData().ResourceGenerators, "RGn_Logs")->Count, 50 - carried);
  Restart();
  ads = test::ScriptedAds::Install();
  // The same scene loads again without a new batch, so what lies on the pile comes from the
  // record.
  LoadLevel();
  EXPECT_EQ(Pile(), 50 - carried);
}

TEST_F(Generators, TimerTextsAreMinutesAndSecondsOfTwoDigits) {
  // The fraction is dropped, not rounded: 65.7 s is one minute and 5 s, where rounding would give
  // 01:06.
  EXPECT_EQ(ResourceGeneratorUIElement::TimerText(65.7f), "01:05");
  EXPECT_EQ(ResourceGeneratorUIElement::TimerText(600), "10:00");
  EXPECT_EQ(ResourceGeneratorUIElement::TimerText(0), "00:00");
}

}  // namespace
}  // namespace by
