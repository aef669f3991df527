// Remote advertisement documents of the wrong kind or with absurd values: each is logged once and the
// built-in settings stay.
#include "ads/ad_network_settings.h"
#include "ads/ads_bonus_behaviour_controller.h"
#include "ads/ads_fade_controller.h"
#include "ads_kit.h"
#include "core/game.h"
#include "platform/core/log.h"

namespace by {
namespace {

// Feeds one remote document at a time into a fresh start and reads the settings back through the
// fade controller, the bonus controller and the network reader. A refused document must log a
// single error and leave the settings at their defaults; a document in range must log nothing and
// take effect.
class RemoteAdSettings : public test::AdsTest {};

TEST_F(RemoteAdSettings, ABrokenDocumentIsLoggedOnceAndTheDefaultsStay) {
  struct Case {
    const char* member;
    nlohmann::json doc;
  };
  // Each row spoils one member, by type or by range. 3600 is a plain number but still too long a
  // delay, and 0.5 does not pass for a switch.
  const Case cases[] = {
      {"adsFadeInfo", {{"adsReadDelay", 1e30}}},
      {"adsFadeInfo", {{"nextAdsReadDelay", -3}}},
      {"adsFadeInfo", {{"adsReadDelay", 3600}}},
      {"adsFadeInfo", {{"showTimer", "no"}}},
      {"adsBonusData", {{"UseAdsPanel", "yes"}}},
      {"adsBonusData", {{"UseInGameElements", 0.5}}},
      {"adsNetwork", {{"length", 0}}},
      {"adsNetwork", {{"fill", 1e30}}},
      {"adsNetwork", {{"load", -2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " " + c.doc.dump());
    Log::Clear();
    Start({{c.member, c.doc}});
    // Called before the errors are counted, so that one logged while reading the network document
    // is included.
    AdNetworkSettings network = RemoteAdNetworkSettings();
    EXPECT_EQ(w.Errors().size(), 1u);
    // All three groups are checked in each case, so a bad document must not disturb its neighbours
    // either.
    const AdsFadeRemoteInfo& fade = Game::AdsFadeController().Info();
    EXPECT_EQ(fade.adsReadDelay, 3);
    EXPECT_EQ(fade.nextAdsReadDelay, 3);
    EXPECT_TRUE(fade.showTimer);
    const AdsBonusRemoteData& bonus = Game::AdsBonusBehaviourController().RemoteData();
    EXPECT_FALSE(bonus.UseAdsPanel);
    EXPECT_TRUE(bonus.UseInGameElements);
    EXPECT_DOUBLE_EQ(network.length, AdNetworkSettings{}.length);
    EXPECT_DOUBLE_EQ(network.fill, AdNetworkSettings{}.fill);
    EXPECT_DOUBLE_EQ(network.load, AdNetworkSettings{}.load);
  }
}

TEST_F(RemoteAdSettings, ValuesInRangeAreTaken) {
  // Zero is a valid next delay, although a negative one is refused above.
  Start({{"adsFadeInfo", {{"adsReadDelay", 5}, {"nextAdsReadDelay", 0}}},
         {"adsBonusData", {{"UseAdsPanel", true}}},
         {"adsNetwork", {{"length", 8}}}});
  EXPECT_TRUE(w.Errors().empty());
  EXPECT_EQ(Game::AdsFadeController().Info().adsReadDelay, 5);
  EXPECT_EQ(Game::AdsFadeController().Info().nextAdsReadDelay, 0);
  EXPECT_TRUE(Game::AdsBonusBehaviourController().RemoteData().UseAdsPanel);
  EXPECT_DOUBLE_EQ(RemoteAdNetworkSettings().length, 8);
}

}  // namespace
}  // namespace by
