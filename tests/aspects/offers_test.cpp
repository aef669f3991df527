// Offers of boosts: the backpack lying in the level and the bonus bar's buttons start their boost only
// when the rewarded advertisement was watched to its end, and go once the boost runs.
#include "ads/ads_bonus_behaviour_controller.h"
#include "aspects/back_pack_spawner.h"
#include "aspects_kit.h"
#include "ui/ads_bonuses_block_panel.h"
#include "ui/rewarded_flowing_ui_element.h"

namespace by {
namespace {

// Must match the position of the Offer object in kScene.
constexpr Vec3 kOffer{0, 0, 8};

struct BackpackOffer : test::AspectsTest {
  static constexpr const char* kScene = R"({"name": "WorldInfos", "components": [{"type": "UiObjectInfosPanel"}]},
      {"name": "Offer", "template": "Templates/Production/BackpackOffer", "position": [0, 0, 8]})";
  Ref<GameObject> offer;  // kept: finds see active objects only
  void LoadLevel() {
    Load(kScene);
    offer = w.Find("Offer");
  }
  GameObject& Offer() { return *offer; }
  // Finds the button while it is hidden too, so tests can check that it is not shown. The scene
  // has one offer, so there is no other button to mix it up with.
  RewardedFlowingUIElement* Button() { return FindObjectOfType<RewardedFlowingUIElement>(true); }
  void Walk(Vec3 to) {
    Player().transform().SetPosition(to);
    w.Step(2);
  }
};

TEST_F(BackpackOffer, ItAppearsAfterItsTimerAndGrantsTheBoostOnlyForAWatchedAdvertisement) {
  LoadLevel();
  auto* spawner = Offer().GetComponent<BackPackSpawner>();
  // One second short of the timer. The walk onto the spot must offer nothing yet, and the 1.5 s
  // below carry the clock past 30 s.
  w.StepSeconds(29);
  EXPECT_FALSE(spawner->IsActive());
  Walk(kOffer);
  EXPECT_FALSE(Button()->gameObject().activeSelf()) << "not offered before it appears";
  // Steps away again, so that the later walk is a fresh visit to an offer that has appeared.
  Walk({0, 0, 0});
  w.StepSeconds(1.5);
  EXPECT_TRUE(spawner->IsActive());
  Walk(kOffer);
  ASSERT_TRUE(Button()->gameObject().activeSelf());
  ads->watched = false;
  Button()->OnPressReward();
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::Backpack)) << "closed early";
  ads->ready = false;
  Button()->OnPressReward();
  // The count is still 1 from the advertisement that was closed early, since ads count as shown
  // whether or not they were watched to the end.
  EXPECT_EQ(ads->shown, 1) << "nothing is shown while no advertisement is ready";
  ads->ready = ads->watched = true;
  Button()->OnPressReward();
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::Backpack));
  w.StepSeconds(0.6);
  EXPECT_FALSE(Offer().activeSelf()) << "the offer goes once the boost runs";
}

TEST_F(BackpackOffer, ABackpackBoostFromElsewhereTakesTheOfferAway) {
  LoadLevel();
  // Granted directly, without the offer's button, so the offer has to notice a boost that it did
  // not start itself.
  Aspects().AddAspect(AspectType::Backpack, true);
  w.Step();
  EXPECT_FALSE(Offer().activeSelf());
}

TEST_F(BackpackOffer, ItIsNotThereWhenTheBoostRunsFromAnEarlierLevel) {
  LoadLevel();
  Aspects().AddAspect(AspectType::Backpack, true);
  // The scene text is passed again because Reload without it would load a level with no offer, and
  // the check below would prove nothing.
  Reload(kScene);
  // The find sees active objects only, so null here means that the offer is switched off or gone.
  EXPECT_EQ(w.Find("Offer"), nullptr);
}

struct BonusBar : test::AspectsTest {
  void LoadBar(bool useAdsPanel = true) {
    // The setting has to be in place before the scene loads, as the bar is already expected to be
    // on or off when Load returns.
    Game::AdsBonusBehaviourController().ApplyRemoteDocument(useAdsPanel ? R"({"UseAdsPanel": true})"
                                                                        : R"({"UseAdsPanel": false})");
    std::string buttons, names;
    // Each name serves three times: as the object's name, as the button's aspect type and as its
    // entry in the bar's adsButtons list. Changing one of them alone would break the link between
    // the bar and its button.
    for (const char* type : {"EnchantedTools", "Backpack", "RidingAnimal", "UpgradeSeveralFactories"}) {
      // The comma goes before every entry but the first, which keeps both JSON lists valid.
      buttons += std::string(buttons.empty() ? "" : ",") + R"({"name": ")" + type +
                 R"(", "components": [{"type": "RectTransform"}, {"type": "AdsBonusesButton", "aspectType": ")" + type +
                 R"("}]})";
      names += std::string(names.empty() ? "" : ",") + "\"" + type + "\"";
    }
    Load(R"({"name": "Bar", "components": [{"type": "AdsBonusesBlockPanel", "adsButtons": [)" + names +
         "]}], \"children\": [" + buttons + "]}");
  }
  // Works only while the bar is active. With the setting off the find gives null, so the test for
  // that case must not call this.
  AdsBonusesBlockPanel& Bar() { return *w.Find("Bar")->GetComponent<AdsBonusesBlockPanel>(); }
  // By the bar's list: a button off the bar is inactive, out of finds' sight.
  AdsBonusesButton& ButtonOf(const char* name) {
    for (auto& button : Bar().adsButtons)
      if (button->gameObject().name == name) return *button;
    // A reference cannot stand for a missing button, so an unknown name ends the test with that
    // name as the message.
    throw std::logic_error(name);
  }
};

TEST_F(BonusBar, AButtonStartsItsBoostOnlyForAWatchedAdvertisementAndThenLeavesTheBar) {
  LoadBar();
  EXPECT_EQ(Bar().ButtonsStack().size(), 3u) << "the several-factories button waits for a factory";
  ads->watched = false;
  ButtonOf("RidingAnimal").ShowAds();
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::RidingAnimal));
  ads->watched = true;
  ButtonOf("RidingAnimal").ShowAds();
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::RidingAnimal));
  ButtonOf("RidingAnimal").ShowAds();
  // Two were shown, the one closed early and the watched one. The third press comes while the
  // boost runs and adds none.
  EXPECT_EQ(ads->shown, 2) << "no advertisement while its boost runs";
  EXPECT_EQ(Bar().ButtonsStack().size(), 2u);
  // The button leaves the bar's stack at once, but its object is switched off only a moment later.
  w.StepSeconds(0.4);
  EXPECT_FALSE(ButtonOf("RidingAnimal").gameObject().activeSelf());
}

TEST_F(BonusBar, TheBarIsOffUnlessTheRemoteSettingsUseIt) {
  LoadBar(false);
  EXPECT_EQ(w.Find("Bar"), nullptr);
}

TEST_F(BonusBar, TheSeveralFactoriesButtonJoinsOncePerLevel) {
  LoadBar();
  // Called by hand, as the scene has no factory that would bring the button in.
  Bar().ActivateSeveralFactories();
  EXPECT_EQ(Bar().ButtonsStack().size(), 4u);
  ButtonOf("UpgradeSeveralFactories").ShowAds();
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::UpgradeSeveralFactories));
  EXPECT_EQ(Bar().ButtonsStack().size(), 3u);
  // The stack goes from 3 to 4 and back to 3 once the boost is taken. Asking again in the same
  // level must leave it at 3.
  Bar().ActivateSeveralFactories();
  EXPECT_EQ(Bar().ButtonsStack().size(), 3u);
}

}  // namespace
}  // namespace by
