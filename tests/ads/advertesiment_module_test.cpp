// A factory's rewarded speed-up: the offer near the factory, the grant only for a watched advertisement,
// the short cycle (the remote one when set) and its survival across a restart within the level.
#include "ads/advertesiment_module.h"

#include "ads_kit.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

// Exercises the factory speed-up module against the scripted advertisement network. A test loads a
// scene with the player, builds a module on it, then either presses for the reward and closes the
// advertisement by hand or applies the grant directly. SetUp starts the game but loads no scene,
// so Prepare has to run before Module, which takes its target from the pointer Prepare fills. The
// grant is stored in PlayerPrefs under one name, so every module built here reads the same one.
class SpeedUp : public test::AdsTest {
 protected:
  void SetUp() override { Start(); }
  std::unique_ptr<AdvertesimentModule> Module() {
    FactoryAdvertisementSetup setup;
    setup.target = player;
    setup.middlePosition = Vec3(0);
    setup.prefsName = "FacSawmill";
    auto module = std::make_unique<AdvertesimentModule>(setup);
    module->OnUsed = [this] { ++used; };
    return module;
  }
  void Prepare() {
    w.LoadSceneText(R"({"objects": [{"name": "Player", "position": [20, 0, 0]}]})");
    player = w.Find("Player");
  }
  GameObject* player = nullptr;
  int used = 0;
};

TEST_F(SpeedUp, GrantedOnlyForAWatchedAdvertisementOfItsPlacement) {
  struct Case {
    bool adsPanel;
    AdResult result;
    const char* placement;
    bool granted;
  };
  for (Case c : {Case{false, AdResult::Skipped, "ad_rewarded_upgrade_factory", false},
                 Case{false, AdResult::Shown, "ad_rewarded_upgrade_factory", true},
                 Case{true, AdResult::Shown, "ad_rewarded_several_factories", true}}) {
    Start({{"adsBonusData", {{"UseAdsPanel", c.adsPanel}}}});
    // The last two cases both grant under the same preference name; a stored grant left over would
    // make a new module start with its bonus active.
    PlayerPrefs::DeleteAll();
    Prepare();
    used = 0;
    auto module = Module();
    ASSERT_TRUE(module->OnPressReward());
    EXPECT_EQ(ads->shown, std::vector<std::string>{c.placement});
    ads->Close(c.result);
    EXPECT_EQ(module->BonusActive(), c.granted) << c.placement;
    EXPECT_EQ(used, c.granted ? 1 : 0);
    EXPECT_FLOAT_EQ(module->CalculateProductionTime(8), c.granted ? 1 : 8);
  }
}

TEST_F(SpeedUp, NothingIsAskedWithoutAReadyAdvertisement) {
  Prepare();
  ads->ready = false;
  auto module = Module();
  EXPECT_FALSE(module->OnPressReward());
  EXPECT_TRUE(ads->shown.empty());
}

TEST_F(SpeedUp, TheRemoteCycleReplacesTheConfiguredOneWhenSet) {
  // Only a positive remote value counts: -1 and 0 leave the configured cycle of 1 second, while
  // 3.5 replaces it.
  for (auto [remote, cycle] : {std::pair{-1.0, 1.0f}, std::pair{0.0, 1.0f}, std::pair{3.5, 3.5f}}) {
    Start({{"factoryMaxProduction", remote}});
    Prepare();
    EXPECT_FLOAT_EQ(Module()->productionTime(), cycle) << remote;
  }
}

TEST_F(SpeedUp, AGrantedSpeedUpOutlivesARestartWithinTheLevel) {
  Prepare();
  // This module is a temporary, destroyed before the next one is built, so the second learns of
  // the grant from PlayerPrefs.
  Module()->ApplyAdvertisement();
  auto again = Module();
  EXPECT_TRUE(again->BonusActive());
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("FacSawmill"), AdvertesimentModule::kGrantedSeconds);
}

TEST_F(SpeedUp, TheOfferShowsWhileThePlayerIsNearAndNotOnceGranted) {
  Prepare();
  auto module = Module();
  std::vector<bool> changes;
  auto sub = module->OnInfoShowedChanged.Subscribe([&](bool shown) { changes.push_back(shown); });
  module->CustomUpdate(1);
  EXPECT_FALSE(module->infoShowed());
  player->transform().SetPosition(Vec3(3, 0, 3));
  // 0.2 s does not reach the half-second check; the 0.4 s below brings it to 0.6 s and the
  // distance is looked at.
  module->CustomUpdate(0.2f);
  EXPECT_FALSE(module->infoShowed()) << "checked every half second";
  module->CustomUpdate(0.4f);
  EXPECT_TRUE(module->infoShowed());
  // Another check with the player still near must not raise the event again: the list ends as one
  // true and one false.
  module->CustomUpdate(1);
  module->ApplyAdvertisement();
  EXPECT_FALSE(module->infoShowed());
  module->CustomUpdate(1);
  EXPECT_FALSE(module->infoShowed());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace by
