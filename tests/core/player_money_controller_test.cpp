#include <gtest/gtest.h>

#include "core/game.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "flow_fixture.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

class Money : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    SetSequence({{"A1"}}, {"E1"});
    StartGame();
    Game::PlayerMoneyController().OnMoneyChanged.Subscribe([this](int balance) { notified.push_back(balance); });
  }
  PlayerMoneyController& M() { return Game::PlayerMoneyController(); }
  nlohmann::json LastReport() { return Sdk::ReportedEvents().back(); }
  std::vector<int> notified;
};

TEST_F(Money, AFreshInstallHasNoCoinsAndStandsOnTheFirstLevel) {
  EXPECT_EQ(M().MoneyCount(), 0);
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 0);
}

TEST_F(Money, IncomeIsStoredNotifiedAndReportedWithTheBalanceBefore) {
  M().AddMoney(100, "finish", false);
  size_t reports = Sdk::ReportedEvents().size();
  M().AddMoney(250, "quests", true);
  EXPECT_EQ(M().MoneyCount(), 350);
  EXPECT_EQ(StoredInt("Fpsfmnk"), 350);
  EXPECT_EQ(notified, (std::vector<int>{100, 350}));
  ASSERT_EQ(Sdk::ReportedEvents().size(), reports + 1);
  EXPECT_EQ(LastReport()["event"], "soft_income");
  EXPECT_EQ(LastReport()["params"], (nlohmann::json{{"amount", 250}, {"total", 100}, {"place", "quests"}}));
  ASSERT_EQ(Events("balance").size(), 2u);
  EXPECT_EQ(Events("balance")[1]["balance"], 350);
}

TEST_F(Money, APaymentAboveTheBalanceLeavesZeroAndReportsTheFullAmount) {
  M().AddMoney(30, "finish", false);
  M().SubstractMoney(50, "upgrade");
  EXPECT_EQ(M().MoneyCount(), 0);
  EXPECT_EQ(StoredInt("Fpsfmnk"), 0);
  EXPECT_EQ(Log::CountErrors("Wtf? Money less than zero!"), 1);
  EXPECT_EQ(notified.back(), 0);
  EXPECT_EQ(LastReport()["event"], "soft_outcome");
  EXPECT_EQ(LastReport()["params"], (nlohmann::json{{"amount", 50}, {"total", 30}, {"place", "upgrade"}}));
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
  M().OnMoneyChanged.Subscribe([](int) { throw std::runtime_error("boom"); });
  M().AddMoney(5, "finish", false);
  EXPECT_EQ(M().MoneyCount(), 5);
  EXPECT_EQ(StoredInt("Fpsfmnk"), 5);
  EXPECT_EQ(Log::CountErrors("SafeInfoke Exception: boom"), 1);
}

}  // namespace
}  // namespace by
