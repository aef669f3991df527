// The offer button over a factory (the shipped template): hidden until the player comes near, "Mega speed"
// for an advertisement, then the granted time, gone for the rest of the level once granted; with the
// aspects panel in use the advertisement also starts the several-factories boost.
#include "ads/advertesiment_module.h"
#include "ads_kit.h"
#include "aspects/character_aspects_controller.h"
#include "harness/reported_events.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "ui/factory_upgrade_ui_element.h"

namespace by {
namespace {

using State = FactoryUpgradeUIElement::ShowState;

// Drives the offer button over a factory together with the module behind it. Begin starts the
// services, clears the preferences and loads a scene with the info panel, the player and the
// factory; Module then builds the module and looks up the button that comes with it. Walk moves
// the player and passes enough time for the offer to appear or vanish. From there a test presses
// the button and settles the advertisement through the scripted network, then reads the outcome
// from the module, the button and PlayerPrefs.
class FactoryOffer : public test::AdsTest {
 protected:
  void SetUp() override { Begin(); }
  void Begin(const nlohmann::json& remote = nlohmann::json::object()) {
    Start(remote);
    // Begin also runs inside a loop, where a grant stored by the earlier pass would keep the offer
    // from showing.
    PlayerPrefs::DeleteAll();
    w.LoadSceneText(R"({"objects": [
      {"name": "UI", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
        {"name": "WorldInfos", "components": [{"type": "RectTransform"}, {"type": "UiObjectInfosPanel"}]}]},
      {"name": "Player", "position": [20, 0, 0], "components": [
        {"type": "CharacterAspectsController", "characterAspects": "Configs/CharacterAspects"}]},
      {"name": "Sawmill", "position": [0, 0, 0]}]})");
    w.Step();
  }
  std::unique_ptr<AdvertesimentModule> Module() {
    FactoryAdvertisementSetup setup;
    setup.target = w.Find("Player");
    setup.factory = w.Find("Sawmill");
    setup.prefsName = "FacSawmill";
    auto module = std::make_unique<AdvertesimentModule>(setup);
    // The button is hidden until the player comes near, so the search has to include inactive
    // objects.
    element = FindObjectOfType<FactoryUpgradeUIElement>(true);
    return module;
  }
  // The player walks up to the factory, or away, and the offer's next look at the distance passes.
  void Walk(AdvertesimentModule& module, Vec3 to) {
    w.Find("Player")->transform().SetPosition(to);
    // The test owns the module and updates it by hand; one second covers the half-second interval
    // between distance checks, and the frames after it are for the button.
    module.CustomUpdate(1);
    w.StepSeconds(0.6);
  }
  bool Showing() const { return element && element->gameObject().activeInHierarchy(); }
  std::string Label(const Ref<Text>& text) const { return text ? text->text : ""; }

  Ref<FactoryUpgradeUIElement> element;
};

TEST_F(FactoryOffer, ItShowsNearTheFactoryAndGrantsOnlyForAWatchedAdvertisement) {
  test::ReportedEvents reported;
  auto module = Module();
  ASSERT_TRUE(element);
  EXPECT_EQ(element->CurrentState(), State::ShowPlus);
  EXPECT_EQ(Label(element->plusText), "Mega speed");
  EXPECT_FALSE(Showing()) << "hidden at first";

  Walk(*module, Vec3(3, 0, 0));
  EXPECT_TRUE(Showing());
  // The offer is reported when it becomes visible, before any press, and once. The size is
  // asserted first because the next line indexes the list.
  ASSERT_EQ(reported.Params("rewarded_offer").size(), 1u);
  EXPECT_EQ(reported.Params("rewarded_offer")[0]["placement"], "ad_rewarded_upgrade_factory");

  ads->ready = false;
  element->OnPressReward();
  EXPECT_TRUE(ads->shown.empty()) << "nothing is asked while no advertisement is ready";

  ads->ready = true;
  element->OnPressReward();
  // For a skipped advertisement the scripted network calls only the close callback, never the
  // reward.
  ads->Close(AdResult::Skipped);
  EXPECT_FALSE(module->BonusActive()) << "closed early";
  EXPECT_EQ(element->CurrentState(), State::ShowPlus);

  element->OnPressReward();
  ads->Close(AdResult::Shown);
  // The scripted network keeps its callbacks after a close, so this really calls both the reward
  // and the close again.
  ads->Close(AdResult::Shown);  // a second close answers nothing
  EXPECT_TRUE(module->BonusActive());
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("FacSawmill"), AdvertesimentModule::kGrantedSeconds);
  EXPECT_EQ(element->CurrentState(), State::ShowTimer);
  // 01:40 is the full 100 seconds, as no time has been stepped since the grant.
  EXPECT_EQ(Label(element->timerText), "01:40");
  w.StepSeconds(0.6);
  EXPECT_FALSE(Showing()) << "hidden once granted";
  // Leaving and coming back is what would bring up a fresh offer, so the walk away matters as much
  // as the return.
  Walk(*module, Vec3(20, 0, 0));
  Walk(*module, Vec3(2, 0, 0));
  EXPECT_FALSE(Showing()) << "not offered again in this level";
}

TEST_F(FactoryOffer, AfterARestartInTheLevelItIsNotOfferedAgain) {
  Module()->ApplyAdvertisement();
  // Begin is not repeated here, as it would delete the preference from which the second module
  // reads its grant.
  auto again = Module();
  ASSERT_TRUE(element);
  EXPECT_EQ(element->CurrentState(), State::ShowTimer);
  Walk(*again, Vec3(2, 0, 0));
  EXPECT_FALSE(Showing());
}

TEST_F(FactoryOffer, WithTheAspectsPanelTheAdvertisementAlsoStartsTheSeveralFactoriesBoost) {
  for (bool panel : {false, true}) {
    SCOPED_TRACE(panel);
    Begin({{"adsBonusData", {{"UseAdsPanel", panel}}}});
    auto module = Module();
    // Looked up after Begin, which loads the scene anew and with it another player.
    auto& player = *w.Find("Player")->GetComponent<CharacterAspectsController>();
    Walk(*module, Vec3(2, 0, 0));
    element->OnPressReward();
    ads->Close(AdResult::Shown);
    // Each Begin installs a new scripted network with an empty list, so exactly one placement is
    // expected per pass.
    EXPECT_EQ(ads->shown, std::vector<std::string>{panel ? "ad_rewarded_several_factories" : "ad_rewarded_upgrade_factory"});
    EXPECT_TRUE(module->BonusActive());
    EXPECT_EQ(player.HasAspectOfType(AspectType::UpgradeSeveralFactories), panel);
  }
}

TEST_F(FactoryOffer, AButtonLeftBehindByItsFactoryAsksForNothing) {
  auto module = Module();
  Walk(*module, Vec3(2, 0, 0));
  // The button outlives its module, as the check below shows, so a press must not reach into the
  // destroyed one.
  module.reset();
  ASSERT_TRUE(element);
  element->OnPressReward();
  EXPECT_TRUE(ads->shown.empty());
}

TEST_F(FactoryOffer, ARewardArrivingAfterItsFactoryWentGrantsNothing) {
  auto module = Module();
  Walk(*module, Vec3(2, 0, 0));
  element->OnPressReward();
  module.reset();  // the scene changed under the advertisement
  ads->Close(AdResult::Shown);
  // The reward callback has run by now with the module already destroyed; the missing key shows
  // that it stored no grant.
  EXPECT_FALSE(PlayerPrefs::HasKey("FacSawmill"));
}

}  // namespace
}  // namespace by
