// The rewarded service: every kind of reward asks for its own placement and is granted once, and only
// when its advertisement was watched to the end.
#include "ads/rewarded_controller.h"

#include "ads_kit.h"
#include "core/game.h"
#include "platform/core/log.h"
#include "ui/fade_ui.h"
#include "ui/rewarded_offer.h"

namespace by {
namespace {

// Checks the rewarded service from request to answer. ShowRewarded asks the scripted network for
// the placement of the reward type, Close sends back the result, and the service answers the
// caller's callback and, for a watched advertisement, announces the type to its subscribers. The
// tests also cover late callbacks from an older show, the overlay, and the remote settings that
// switch offers off or set the multiplier. SetUp starts with empty settings; a test that needs
// remote values calls Start again.
class Rewarded : public test::AdsTest {
 protected:
  void SetUp() override { Start(); }
  RewardedController& R() { return Game::RewardedController(); }
};

struct Placement {
  RewardType type;
  const char* name;
};
// The expected pairs, walked by the tests below; a new reward type is covered only once it has a
// row here.
const Placement kPlacements[] = {
    {RewardType::EnchantedTool, "ad_rewarded_etools"},
    {RewardType::BackPack, "ad_rewarded_backpack"},
    {RewardType::PigMount, "ad_rewarded_pig"},
    {RewardType::GenerateResources, "ad_rewarded_generateResources"},
    {RewardType::MultiplyReward, "ad_rewarded_multiply_reward"},
    {RewardType::UpgradeReward, "ad_rewarded_skip_upgrade"},
    {RewardType::UpgradeFactory, "ad_rewarded_upgrade_factory"},
    {RewardType::SeveralFarmers, "ad_rewarded_several_farmers"},
    {RewardType::UpgradeSeveralFactories, "ad_rewarded_several_factories"},
    {RewardType::MetaMoney3x, "ad_rewarded_meta_3x_money"},
};

TEST_F(Rewarded, EachPlacementGrantsOnceAndOnlyWhenWatched) {
  std::vector<RewardType> announced;
  auto sub = R().OnRewardedShowed.Subscribe([&](RewardType t) { announced.push_back(t); });
  for (const Placement& p : kPlacements) {
    for (AdResult result : {AdResult::Skipped, AdResult::Failed, AdResult::Shown}) {
      // Both lists are emptied for each result, so the exact comparisons below see one show only.
      ads->shown.clear();
      announced.clear();
      std::vector<bool> answers;
      R().ShowRewarded(p.type, [&](bool earned) { answers.push_back(earned); });
      ASSERT_EQ(ads->shown, std::vector<std::string>{p.name});
      EXPECT_EQ(R().lastRewardType(), p.type);
      ads->Close(result);
      // The scripted network keeps its callbacks, so after a Shown result this calls the reward a
      // second time as well.
      ads->Close(result);  // a second close grants nothing more
      bool watched = result == AdResult::Shown;
      // The caller is answered once for every outcome, with false for skipped and failed; the
      // announcement comes only with true.
      EXPECT_EQ(answers, std::vector<bool>{watched}) << p.name << " " << static_cast<int>(result);
      EXPECT_EQ(announced, watched ? std::vector<RewardType>{p.type} : std::vector<RewardType>{}) << p.name;
    }
  }
}

TEST_F(Rewarded, AnOlderShowsCloseDoesNotAnswerTheNewerOffer) {
  std::vector<std::string> answers;
  R().ShowRewarded(RewardType::BackPack, [&](bool e) { answers.push_back(std::string("backpack ") + (e ? "yes" : "no")); });
  // Copied now, because the next show overwrites the pending callbacks.
  auto olderClose = ads->pendingClose;
  auto olderReward = ads->pendingReward;
  ads->Close(AdResult::Skipped);
  R().ShowRewarded(RewardType::PigMount, [&](bool e) { answers.push_back(std::string("pig ") + (e ? "yes" : "no")); });
  // The older reward and close arrive while the pig offer is open. They must neither grant the pig
  // nor answer the backpack a second time.
  olderReward();
  olderClose(AdResult::Shown);
  ads->Close(AdResult::Shown);
  EXPECT_EQ(answers, (std::vector<std::string>{"backpack no", "pig yes"}));
}

TEST_F(Rewarded, TheOverlayIsClosedWhateverTheOutcome) {
  for (AdResult result : {AdResult::Skipped, AdResult::Shown}) {
    Game::FadeUI().Show(nullptr, 0, 0);
    // A null callback is allowed: the close still has to hide the overlay with nobody to answer.
    R().ShowRewarded(RewardType::MultiplyReward, nullptr);
    ads->Close(result);
    // No frame is stepped after the close, so the overlay must be gone at once.
    EXPECT_FALSE(Game::FadeUI().gameObject().activeSelf());
  }
}

TEST_F(Rewarded, ReadinessComesFromTheSdkAndAvailabilityFromTheSettings) {
  Start({{"rewardedInfo", {{"UsePig", false}, {"UseGenerators", false}}}});
  // The pig is switched off in the settings and still counts as ready, since the two questions are
  // separate; a caller has to ask both.
  EXPECT_TRUE(R().RewardReady(RewardType::PigMount));
  ads->ready = false;
  EXPECT_FALSE(R().RewardReady(RewardType::PigMount));
  for (const Placement& p : kPlacements) {
    // Only the two types named in the document are off; the others stay available without being
    // mentioned.
    bool off = p.type == RewardType::PigMount || p.type == RewardType::GenerateResources;
    EXPECT_EQ(R().RewardAvaileable(p.type), !off) << p.name;
  }
}

TEST_F(Rewarded, TheOffersMultiplierAndUpgradeSwitchAreTheRemoteOnes) {
  Start({{"rewardedInfo", {{"RewardsMultiply", 5}, {"UseUpgradeAds", true}}}});
  // Read through RewardedOffer's static functions, which must reach the running controller: 5 is
  // the remote value, while the built-in one is 3.
  EXPECT_EQ(RewardedOffer::RewardMultiplier(), 5);
  EXPECT_TRUE(RewardedOffer::UseUpgradeAds());
  ads->shown.clear();
  bool earned = false;
  RewardedOffer::ShowRewarded(RewardType::MultiplyReward, [&](bool e) { earned = e; });
  ads->Close(AdResult::Shown);
  EXPECT_EQ(ads->shown, std::vector<std::string>{"ad_rewarded_multiply_reward"});
  EXPECT_TRUE(earned);
}

TEST_F(Rewarded, AnAbsurdMultiplierIsLoggedOnceAndTheBuiltInOneStays) {
  // Too large, zero, negative, and text that does not parse: a multiplier has to be positive and
  // within bounds to replace the built-in 3.
  for (nlohmann::json doc : {nlohmann::json{{"RewardsMultiply", 1e30}}, nlohmann::json{{"RewardsMultiply", 0}},
                             nlohmann::json{{"RewardsMultiply", -2}}, nlohmann::json("[1")}) {
    Log::Clear();
    Start({{"rewardedInfo", doc}});
    EXPECT_EQ(w.Errors().size(), 1u) << doc.dump();
    EXPECT_EQ(R().RewardMultiplier(), 3) << doc.dump();
  }
}

}  // namespace
}  // namespace by
