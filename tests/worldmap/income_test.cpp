// Biome income on the shipped world map: the meadow area with a building for each of its levels, the
// default remote settings (0.05 a building a second, a cap after 1800 s, ticks of 10 s, the window above
// a tenth).
#include <cmath>

#include "ads/rewarded_controller.h"
#include "autoplay/screen_reading.h"
#include "core/game.h"
#include "map_kit.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "ui/money_info_block.h"
#include "worldmap/map_biom_income_controller.h"
#include "worldmap/ui_map_biom_income_panel.h"

namespace by::test {
namespace {

constexpr const char* kAheadWarning = "the last claim of Meadow lies ahead of the clock";

// The meadow's buildings, one for each of its levels.
int Buildings() { return static_cast<int>(Shipped().meadow.size()); }

// What the whole meadow earns in that many seconds of whole ticks, rounded up.
int Earned(double seconds, double times = 1) { return static_cast<int>(std::ceil(Buildings() * seconds * 0.05 * times - 1e-9)); }

int AheadWarnings() {
  int n = 0;
  for (auto& e : Log::Entries())
    if (e.message.find(kAheadWarning) != std::string::npos) ++n;
  return n;
}

struct AwayCase {
  const char* name;
  double storedSecondsAgo;     // when the record says the area was last claimed
  double clockMovesAfterOpen;  // wall seconds the clock moves once the map is open (negative: set back)
  double earning;              // the seconds of whole ticks the area holds then
  float progress;
  double earningAfterTwenty;   // and 20 wall seconds later
};

class IncomeAfterAway : public MapKit, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(IncomeAfterAway, HoldsWholeTicksUpToTheCapAndNeverLessThanNothing) {
  const AwayCase& c = GetParam();
  StoreIncome("Meadow", Buildings(), c.storedSecondsAgo);
  OpenSeenMap();
  PassWallSeconds(c.clockMovesAfterOpen);
  w.Step();
  MapBiomIncomeController& meadow = Meadow();
  EXPECT_EQ(meadow.CurrentMoneyForAdd(1), Earned(c.earning));
  EXPECT_NEAR(meadow.CurrentProgress(), c.progress, 1e-4f);
  EXPECT_EQ(meadow.MaxMoney(), Earned(1800));
  PassWallSeconds(20);
  w.Step();
  EXPECT_EQ(meadow.CurrentMoneyForAdd(1), Earned(c.earningAfterTwenty));
  bool ahead = c.storedSecondsAgo < 0 || c.clockMovesAfterOpen < 0;
  EXPECT_EQ(AheadWarnings(), ahead ? 1 : 0) << "a clock behind the record is logged once";
}

INSTANTIATE_TEST_SUITE_P(
    Map, IncomeAfterAway,
    ::testing::Values(AwayCase{"JustClaimed", 0, 0, 0, 0, 20},
                      // 95 s are 9 whole ticks (with three buildings 3 x 90 x 0.05 = 13.5, paid as 14).
                      AwayCase{"WholeTicksOnly", 95, 0, 90, 95 / 1800.0f, 110},
                      AwayCase{"TenMinutes", 600, 0, 600, 600 / 1800.0f, 620},
                      AwayCase{"AtTheCap", 1800, 0, 1800, 1, 1800},
                      AwayCase{"FarBeyondTheCap", 10.0 * 365 * 24 * 3600, 0, 1800, 1, 1800},
                      // A record from a clock that ran ahead: the area starts again now, no negative sum.
                      AwayCase{"StoredTimeInTheFuture", -3600, 0, 0, 0, 20},
                      // The clock set back an hour while the map is open.
                      AwayCase{"ClockSetBackwards", 600, -3600, 0, 0, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapKit, AnAreaStartsFillingAtTheFirstVisitWithBuildings) {
  OpenSeenMap();
  MapBiomIncomeData::BiomInfo stored = Game::MapBiomIncomeData().Get("Meadow");
  EXPECT_EQ(stored.ActiveBuildings, Buildings());
  EXPECT_EQ(stored.LastGetTime, now) << "no record: the area's clock starts at the first visit";
  EXPECT_EQ(PlayerPrefs::GetString(MapBiomIncomeData::kPrefsKey),
            R"({"BiomDatas":[{"Name":"Meadow","ActiveBuildings":)" + std::to_string(Buildings()) + R"(,"LastGetTime":)" +
                std::to_string(MapBiomIncomeData::PackLocal(now)) + "}]}");
}

TEST_F(MapKit, ABuildingAddedSinceTheLastVisitEarnsForTheTimeAlreadyRun) {
  StoreIncome("Meadow", Buildings() - 1, 300);
  OpenSeenMap();
  EXPECT_EQ(Game::MapBiomIncomeData().Get("Meadow").ActiveBuildings, Buildings());
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), Earned(300)) << "every building, the new one too, for 300 s";
}

TEST_F(MapKit, TappingTheAreaPaysItsWholeTicksAndRestartsItsClock) {
  StoreIncome("Meadow", Buildings(), 95);
  OpenSeenMap(Shipped().MapIndex(), {{"map_show_popup_edge", 0.9}});
  int before = Balance();
  ASSERT_TRUE(Press("MapIncomeButton(Clone)"));
  EXPECT_EQ(Balance(), before + Earned(90));
  auto* money = World::Get().FindObjectOfType<MoneyInfoBlock>();
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->flyingMoneyController.ActiveCount(), Earned(90) / UiMapBiomIncomePanel::MoneyPerCoin(Earned(90)))
      << "the money flies as whole coins";
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), 0);
  PassWallSeconds(5);
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), 0) << "the 5 s of the broken tick were lost with the claim";
  PassWallSeconds(5);
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), Earned(10));
  // A claim of nothing still restarts the clock.
  PassWallSeconds(5);
  ASSERT_TRUE(Press("MapIncomeButton(Clone)"));
  PassWallSeconds(5);
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), 0);
}

TEST_F(MapKit, BelowTheThresholdTheClaimWindowStaysShut) {
  StoreIncome("Meadow", Buildings(), 170);  // a tenth of 1800 s is 180 s
  OpenSeenMap();
  w.StepSeconds(2);
  auto* panel = World::Get().FindObjectOfType<UiMapBiomIncomePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ClaimWindowOpen());
}

TEST_F(MapKit, AboveTheThresholdTheClaimWindowOpensAndClaimsEverything) {
  StoreIncome("Meadow", Buildings(), 200);
  OpenSeenMap();
  w.StepSeconds(2);
  auto* panel = World::Get().FindObjectOfType<UiMapBiomIncomePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ClaimWindowOpen());
  Vec2 at;
  EXPECT_FALSE(screen::ButtonCenter("Claim3xButton", at)) << "no advertisement ready, no offer";
  EXPECT_FALSE(screen::ButtonCenter("BuildButton", at)) << "the build panel hides under the window";
  int before = Balance();
  ASSERT_TRUE(Press("ClaimButton"));
  EXPECT_EQ(Balance(), before + Earned(200));
  EXPECT_FALSE(panel->ClaimWindowOpen());
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), 0);
  w.StepSeconds(1);
  EXPECT_TRUE(screen::ButtonCenter("BuildButton", at)) << "the build panel is back";
}

struct RewardedClaimCase {
  const char* name;
  AdResult result;
  bool pays;
};

class RewardedClaim : public MapKit, public ::testing::WithParamInterface<RewardedClaimCase> {};

// Through the game's rewarded service: three times the whole ticks, rounded up after multiplying, once,
// and only for an advertisement watched to its end; otherwise the areas keep what they hold.
TEST_P(RewardedClaim, PaysThreeTimesOnceAndOnlyWhenWatched) {
  const RewardedClaimCase& c = GetParam();
  auto ads = std::make_unique<HeldRewardedAds>();
  HeldRewardedAds* held = ads.get();
  StoreIncome("Meadow", Buildings(), 195);
  Sdk::SetAds(std::move(ads));
  OpenSeenMap();
  w.StepSeconds(2);
  auto* panel = World::Get().FindObjectOfType<UiMapBiomIncomePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ClaimWindowOpen());
  ASSERT_EQ(Reported("rewarded_offer").size(), 1u);
  EXPECT_EQ(Reported("rewarded_offer")[0]["params"]["placement"], "ad_rewarded_meta_3x_money");
  std::vector<RewardType> announced;
  auto sub = Game::RewardedController().OnRewardedShowed.Subscribe([&](RewardType t) { announced.push_back(t); });
  int before = Balance();
  ASSERT_TRUE(Press("Claim3xButton"));
  EXPECT_EQ(held->shown, std::vector<std::string>{"ad_rewarded_meta_3x_money"});
  EXPECT_FALSE(panel->ClaimWindowOpen()) << "the window closes as the advertisement starts";
  EXPECT_EQ(Balance(), before) << "nothing before the advertisement closes";
  held->Close(c.result);
  held->Close(c.result);  // a second close pays nothing more
  w.Step();
  // 19 ticks (with three buildings 3 x 190 x 0.05 = 28.5, times 3 = 85.5, paid as 86).
  EXPECT_EQ(Balance(), before + (c.pays ? Earned(190, 3) : 0));
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), c.pays ? 0 : Earned(190)) << "an unpaid claim keeps the area's clock";
  EXPECT_EQ(announced, c.pays ? std::vector<RewardType>{RewardType::MetaMoney3x} : std::vector<RewardType>{});
  sub.Unsubscribe();
}

INSTANTIATE_TEST_SUITE_P(Map, RewardedClaim,
                         ::testing::Values(RewardedClaimCase{"Watched", AdResult::Shown, true},
                                           RewardedClaimCase{"ClosedEarly", AdResult::Skipped, false},
                                           RewardedClaimCase{"Failed", AdResult::Failed, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapIncomeCoins, AClaimShowsFewCoinsForSmallSumsAndAtMostTwentyForLargeOnes) {
  const struct {
    int amount, perCoin;
  } cases[] = {{1, 1}, {7, 7}, {10, 10}, {150, 10}, {199, 10}, {200, 10}, {400, 20}, {4000, 200}};
  for (auto& c : cases) EXPECT_EQ(UiMapBiomIncomePanel::MoneyPerCoin(c.amount), c.perCoin) << c.amount;
}

TEST(MapIncomeRecord, PackedDatesReadBackInAllThreeKinds) {
  const int64_t utc = 639'022'896'000'000'000, offset = 2 * 3600 * MapBiomIncomeData::kTicksPerSecond;
  EXPECT_EQ(MapBiomIncomeData::UnpackToUtc(MapBiomIncomeData::PackLocal(utc), offset), utc);
  EXPECT_LT(MapBiomIncomeData::PackLocal(utc), 0) << "the local mark is the sign bit";
  EXPECT_EQ(MapBiomIncomeData::UnpackToUtc(utc | (int64_t{1} << 62), offset), utc) << "UTC ticks";
  EXPECT_EQ(MapBiomIncomeData::UnpackToUtc(utc, offset), utc - offset) << "no zone: local ticks";
  EXPECT_EQ(MapBiomIncomeData::UnpackToUtc(MapBiomIncomeData::PackLocal(-5), offset), -5) << "a negative count wraps";
}

class BrokenIncomeRecord : public MapKit, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenIncomeRecord, StartsEveryAreaAnew) {
  PlayerPrefs::SetString(MapBiomIncomeData::kPrefsKey, GetParam());
  OpenSeenMap();
  EXPECT_EQ(Meadow().CurrentMoneyForAdd(1), 0);
  EXPECT_EQ(Game::MapBiomIncomeData().Get("Meadow").LastGetTime, now);
}

INSTANTIATE_TEST_SUITE_P(Map, BrokenIncomeRecord,
                         ::testing::Values("not json", "{}", R"({"BiomDatas": 3})", R"({"BiomDatas":[{"Name":7}]})"));

TEST_F(MapKit, TheNextAlertComesWhenTheFullestAreaCrossesTheThreshold) {
  StartGame(Shipped().MapIndex());
  EXPECT_EQ(Game::MapBiomIncomeData().GetTimeOfNextAlert(), std::numeric_limits<int64_t>::max()) << "no areas";
  Game::MapBiomIncomeData().Set({"Meadow", 3, now - 100 * kSecond});
  Game::MapBiomIncomeData().Set({"Snow", 1, now - 30 * kSecond});
  Game::MapBiomIncomeData().Set({"Empty", 0, now - 5000 * kSecond});  // earns nothing, counts for nothing
  // 180 s - 100 s (the float threshold of 0.1 is off by microseconds)
  EXPECT_NEAR(static_cast<double>(Game::MapBiomIncomeData().GetTimeOfNextAlert() - now), 80.0 * kSecond, 0.001 * kSecond);
}

}  // namespace
}  // namespace by::test
