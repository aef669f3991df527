/*
 * Checks the coin balance and the level index: how changes are clamped, stored, announced to
 * listeners and reported as events. Each test starts a game on a fresh fixture and drives it
 * through M(), then compares the balance in memory with the stored integer, the recorded
 * notifications and the captured reports. Both values stay between zero and the largest int,
 * whether the input is a change or a bad stored value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "flow_fixture.h"
#include "harness/reported_events.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

class Money : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    SetSequence({{"A1"}}, {"E1"});
    StartGame();
    // Subscribing after StartGame leaves out whatever happens during the start, so notified lists
    // just the balances the test itself causes.
    Game::PlayerMoneyController().OnMoneyChanged.Subscribe([this](int balance) { notified.push_back(balance); });
  }
  PlayerMoneyController& M() { return Game::PlayerMoneyController(); }
  nlohmann::json LastReport() { return reported.all().back(); }
  std::vector<int> notified;
  test::ReportedEvents reported;
};

TEST_F(Money, AFreshInstallHasNoCoinsAndStandsOnTheFirstLevel) {
  EXPECT_EQ(M().MoneyCount(), 0);
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 0);
}

TEST_F(Money, IncomeIsStoredNotifiedAndReportedWithTheBalanceBefore) {
  M().AddMoney(100, "finish", false);
  // Taken after the first income, so the later comparison proves that the second income adds
  // exactly one report.
  size_t reports = reported.all().size();
  M().AddMoney(250, "quests", true);
  EXPECT_EQ(M().MoneyCount(), 350);
  EXPECT_EQ(StoredInt("Fpsfmnk"), 350);
  EXPECT_EQ(notified, (std::vector<int>{100, 350}));
  ASSERT_EQ(reported.all().size(), reports + 1);
  EXPECT_EQ(LastReport()["event"], "soft_income");
  // The total is the balance before the change: 100 were there when 250 came in. The balance event
  // below carries the 350 that results.
  EXPECT_EQ(LastReport()["params"], (nlohmann::json{{"amount", 250}, {"total", 100}, {"place", "quests"}}));
  ASSERT_EQ(Events("balance").size(), 2u);
  EXPECT_EQ(Events("balance")[1]["balance"], 350);
}

TEST_F(Money, APaymentAboveTheBalanceLeavesZeroAndReportsTheFullAmount) {
  M().AddMoney(30, "finish", false);
  // 30 - 50 would be -20, so the balance stops at 0 with an error, while the report still names
  // the full price of 50 and the 30 held before it.
  M().SubstractMoney(50, "upgrade");
  EXPECT_EQ(M().MoneyCount(), 0);
  EXPECT_EQ(StoredInt("Fpsfmnk"), 0);
  EXPECT_EQ(Log::CountErrors("Wtf? Money less than zero!"), 1);
  EXPECT_EQ(notified.back(), 0);
  EXPECT_EQ(LastReport()["event"], "soft_outcome");
  EXPECT_EQ(LastReport()["params"], (nlohmann::json{{"amount", 50}, {"total", 30}, {"place", "upgrade"}}));
  // An empty place is left out of the parameters instead of being sent as an empty string.
  M().SubstractMoney(0, "");
  EXPECT_FALSE(LastReport()["params"].contains("place"));
}

TEST_F(Money, TheBalanceLastsIntoTheNextRun) {
  M().AddMoney(420, "finish", true);
  Restart();
  SetSequence({{"A1"}}, {"E1"});
  StartGame();
  EXPECT_EQ(M().MoneyCount(), 420);
}

TEST_F(Money, AThrowingListenerDoesNotUndoTheChange) {
  // The exception is caught and logged under this prefix, and the new balance is both kept and
  // stored.
  M().OnMoneyChanged.Subscribe([](int) { throw std::runtime_error("boom"); });
  M().AddMoney(5, "finish", false);
  EXPECT_EQ(M().MoneyCount(), 5);
  EXPECT_EQ(StoredInt("Fpsfmnk"), 5);
  EXPECT_EQ(Log::CountErrors("SafeInfoke Exception: boom"), 1);
}

TEST_F(Money, TheBalanceStopsAtTheLargestIntAndNeverGoesBelowZero) {
  constexpr int kMax = std::numeric_limits<int>::max();
  M().AddMoney(kMax - 10, "finish", false);
  // kMax - 10 + 100 does not fit an int, so the sum has to be limited before it is stored.
  M().AddMoney(100, "finish", true);
  EXPECT_EQ(M().MoneyCount(), kMax);
  M().AddMoney(kMax, "finish", false);
  EXPECT_EQ(StoredInt("Fpsfmnk"), kMax);
  // The smallest int has no positive counterpart in int, so negating it there would overflow.
  M().SubstractMoney(std::numeric_limits<int>::min(), "odd");  // a negative price pays in
  EXPECT_EQ(M().MoneyCount(), kMax);
  M().SubstractMoney(kMax, "upgrade");
  // A negative income acts as a payment, and from 0 it has nothing to take.
  M().AddMoney(-50, "odd", false);
  EXPECT_EQ(M().MoneyCount(), 0);
  EXPECT_EQ(StoredInt("Fpsfmnk"), 0);
}

TEST_F(Money, ANegativeStoredBalanceAndLevelIndexStartFromZero) {
  PlayerPrefs::SetInt("Fpsfmnk", -300);
  PlayerPrefs::SetInt(PlayerData::CURRENT_LEVEL_INDEX, -5);
  // Saving puts the planted values on disk, so the restart reads them. The log is cleared next so
  // that the counts below cover the new run.
  PlayerPrefs::Save();
  Log::Clear();
  Restart();
  StartGame();
  EXPECT_EQ(M().MoneyCount(), 0);
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 0);
  // The corrected values are written back as well, not just used in memory.
  EXPECT_EQ(StoredInt("Fpsfmnk"), 0);
  EXPECT_EQ(StoredInt(PlayerData::CURRENT_LEVEL_INDEX), 0);
  EXPECT_EQ(Log::CountErrors("The stored balance is negative (-300): it starts from 0"), 1);
  EXPECT_EQ(Log::CountErrors("The stored level index is negative (-5): the first level is played"), 1);
}

TEST_F(Money, TheLevelIndexStopsAtTheLargestInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Game::PlayerData().SetCurrentLevelIndex(kMax);
  // kMax + 1 would overflow, so the index stays where it is.
  Game::PlayerData().IncreaseCurrentLevelIndex();
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), kMax);
  Game::PlayerData().SetCurrentLevelIndex(-1);
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 0);
}

}  // namespace
}  // namespace by
