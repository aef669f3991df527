// The full offer panel that an offer in the world opens on the player's first visit: it grants its
// boost only for an advertisement watched to its end, closes either way, and later visits fall back to
// the floating button.
#include "aspects/back_pack_spawner.h"
#include "aspects/riding_animal_controller.h"
#include "aspects_kit.h"
#include "harness/reported_events.h"
#include "harness/ui_lookup.h"
#include "ui/ads_item_panel.h"
#include "ui/rewarded_flowing_ui_element.h"
#include "ui/unlockable_camera_block.h"

namespace by {
namespace {

// Must match the position of the Offer object in LoadLevel, as walking here is what counts as
// visiting it.
constexpr Vec3 kBackpack{0, 0, 8};

struct OfferPanel : test::AspectsTest {
  // The panel starts inactive, so an offer has to open it. Its component refers to its parts by
  // name, and these names must match the children below and those the tests pass to TextOf.
  static constexpr const char* kPanel = R"({"name": "Panel", "active": false, "components": [{"type": "AdsItemPanel",
      "objectName": "Name", "objectMultiplyDescription": "Effect", "timerObject": "Timer", "timerText": "TimerText",
      "adsButton": "Watch"}], "children": [
        {"name": "Name", "components": [{"type": "Text"}]}, {"name": "Effect", "components": [{"type": "Text"}]},
        {"name": "Timer", "children": [{"name": "TimerText", "components": [{"type": "Text"}]}]},
        {"name": "Watch", "components": [{"type": "AdsProceedButton"}]}]})";
  // Taken while both objects are active and kept, because a find by name would miss them once they
  // are switched off.
  Ref<GameObject> backpack, pigHome;
  void LoadLevel() {
    // The pig's home lies 12 units to the side and the backpack 8 ahead, so a player left at the
    // start visits neither.
    Load(std::string(kPanel) + R"(, {"name": "WorldInfos", "components": [{"type": "UiObjectInfosPanel"}]},
      {"name": "Offer", "template": "Templates/Production/BackpackOffer", "position": [0, 0, 8]},
      {"name": "Home", "template": "Templates/Production/PigHome", "position": [12, 0, 0]})");
    backpack = w.Find("Offer");
    pigHome = w.Find("Home");
  }
  AdsItemPanel& Panel() { return *FindObjectOfType<AdsItemPanel>(true); }
  std::string TextOf(const char* name) {
    GameObject* go = test::FindAny(name);
    // A missing text gives a readable message in the failed comparison, where a null pointer would
    // end the test program.
    return go ? go->GetComponent<Text>()->text : "(no " + std::string(name) + ")";
  }
  // The floating button over the given object.
  RewardedFlowingUIElement* ButtonFor(RewardType type) {
    // Both offers have a button of their own, and a hidden one must be found too, so inactive
    // objects are searched and the reward type decides.
    for (auto* b : World::Get().FindObjectsOfType<RewardedFlowingUIElement>(true))
      if (b->rewardType() == type) return b;
    return nullptr;
  }
  void Walk(Vec3 to) {
    Player().transform().SetPosition(to);
    // The character is moved by hand, so the game needs frames to notice where it now stands.
    w.Step(2);
  }
  void WaitForBackpack() {
    LoadLevel();
    // The backpack appears after about 30 s, and the extra second makes sure it is there before
    // the visit.
    w.StepSeconds(31);
  }
};

TEST(AdsItemPanelText, ALengthIsWrittenInWholeMinutesWhenItIsARoundNumberOfThem) {
  Game::ResetForTests();
  struct Case {
    float seconds;
    // Fractions of a second are dropped first: 60.9 becomes 60 and reads as 1 min, 59.9 becomes 59
    // sec. 90 is no whole number of minutes and stays in seconds, and 3600 is not turned into
    // hours.
    const char* text;
  } cases[] = {{90, "90 sec"}, {120, "2 min"}, {60.9f, "1 min"}, {59.9f, "59 sec"}, {3600, "60 min"}};
  for (const Case& c : cases) EXPECT_EQ(AdsItemPanel::DurationText(c.seconds), c.text) << c.seconds;
}

TEST_F(OfferPanel, TheFirstVisitOpensThePanelWithTheBoostAndAnEarlyCloseGrantsNothing) {
  WaitForBackpack();
  // Listening has to begin before the walk, because opening the panel is what reports the offer.
  test::ReportedEvents reported;
  Walk(kBackpack);
  ASSERT_TRUE(Panel().IsActive());
  EXPECT_EQ(Panel().rewardType(), RewardType::BackPack);
  ASSERT_EQ(reported.Params("rewarded_offer").size(), 1u);
  EXPECT_EQ(reported.Params("rewarded_offer")[0]["placement"], "ad_rewarded_backpack");
  EXPECT_EQ(TextOf("Name"), "x2 backpack");
  EXPECT_EQ(TextOf("Effect"), "Your backpack holds x2");
  EXPECT_EQ(TextOf("TimerText"), "1 min");
  EXPECT_FALSE(ButtonFor(RewardType::BackPack)->gameObject().activeSelf()) << "the panel, not the button";
  ads->watched = false;
  Panel().OnPressShowAds();
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::Backpack));
  EXPECT_TRUE(Panel().IsActive()) << "still offered after an advertisement closed early";
  Panel().OnPressNoThanks();
  // Closing takes a moment, so the panel is checked only after some time has passed.
  w.StepSeconds(0.5);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FALSE(Panel().gameObject().activeSelf());
  // Leaving and coming back makes a second visit, which must bring up the button and not the
  // panel.
  Walk({0, 0, 0});
  Walk(kBackpack);
  EXPECT_FALSE(Panel().IsActive()) << "later visits do not open it again";
  EXPECT_TRUE(ButtonFor(RewardType::BackPack)->gameObject().activeSelf());
}

TEST_F(OfferPanel, AWatchedAdvertisementGrantsTheBoostOnceClosesThePanelAndTakesTheOfferAway) {
  WaitForBackpack();
  Walk(kBackpack);
  int taken = 0;
  Panel().OnTaken.Subscribe([&] { ++taken; });
  // A press without a ready advertisement must neither show one nor use up the offer, as the next
  // press has to work.
  ads->ready = false;
  Panel().OnPressShowAds();
  EXPECT_EQ(ads->shown, 0) << "nothing is shown while no advertisement is ready";
  ads->ready = true;
  w.Step(2);
  Panel().OnPressShowAds();
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::Backpack));
  EXPECT_EQ(taken, 1);
  // The panel is still closing at this point. A second press in that time must not show another
  // advertisement or grant the boost twice.
  Panel().OnPressShowAds();
  EXPECT_EQ(taken, 1) << "a closing panel grants nothing more";
  EXPECT_EQ(ads->shown, 1);
  w.StepSeconds(0.6);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FALSE(backpack->activeSelf());
}

TEST_F(OfferPanel, ThePigOffersItsRideInThePanelAndLeftAloneWalksHomeToItsButton) {
  LoadLevel();
  // The backpack has appeared by the end of these waits, but the player never went near it, so the
  // panel that opens can only be the pig's.
  w.StepSeconds(28);  // past the backpack's time, far from it
  w.StepSeconds(40);  // the pig's time-out and its walk up
  ASSERT_TRUE(Panel().IsActive());
  EXPECT_EQ(Panel().rewardType(), RewardType::PigMount);
  EXPECT_EQ(TextOf("Effect"), "Ride the pig x2 as fast");
  auto& controller = *pigHome->GetComponent<RidingAnimalController>();
  // Without an open panel the pig would be on its way home within this time.
  w.StepSeconds(10);
  EXPECT_EQ(controller.ActiveState(), PigAnimal::PigState::MoveToPlayer) << "it waits while the panel is open";
  Panel().OnPressNoThanks();
  w.StepSeconds(4);
  EXPECT_EQ(controller.ActiveState(), PigAnimal::PigState::MoveToPlayer) << "it stays a few seconds more";
  w.StepSeconds(20);
  EXPECT_EQ(controller.ActiveState(), PigAnimal::PigState::Chill);
  // The panel was used up by the pig's first offer, so a visit at its home brings the floating
  // button.
  Walk(pigHome->transform().position());
  RewardedFlowingUIElement* button = ButtonFor(RewardType::PigMount);
  ASSERT_TRUE(button->gameObject().activeSelf());
  button->OnPressReward();
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::RidingAnimal));
}

// The panel shows what it offers: the boost's model stands in the reward showcase high above the level.
TEST_F(OfferPanel, TheOfferedBoostsModelStandsInTheShowcase) {
  WaitForBackpack();
  EXPECT_EQ(World::Get().FindObjectOfType<UnlockableCameraBlock>(), nullptr) << "no showcase before an offer";
  Walk(kBackpack);
  ASSERT_TRUE(Panel().IsActive());
  auto* showcase = World::Get().FindObjectOfType<UnlockableCameraBlock>();
  ASSERT_NE(showcase, nullptr);
  ASSERT_NE(showcase->CurrentUnlockable(), nullptr);
  EXPECT_EQ(showcase->CurrentUnlockable()->name, "Backpack");
  EXPECT_GT(showcase->CurrentUnlockable()->transform().position().y, 99.0f);
  // The backpack's panel is closed and the player walks away from it, so that the pig can use the
  // same panel for its own offer.
  Panel().OnPressNoThanks();
  Walk({0, 0, 0});
  w.StepSeconds(40);  // the pig's time-out and its walk up
  ASSERT_TRUE(Panel().IsActive());
  ASSERT_EQ(Panel().rewardType(), RewardType::PigMount);
  // The showcase found during the first offer is looked at again: it stays, and only the model in
  // it changes.
  ASSERT_NE(showcase->CurrentUnlockable(), nullptr);
  EXPECT_EQ(showcase->CurrentUnlockable()->name, "Pig");
}

}  // namespace
}  // namespace by
