/*
 * Checks the coin counter of the UI against the real balance, both when it follows the balance
 * directly and when flying coins carry a reward to it. In the second case the caller first tells
 * the block to ignore one change, then adds the money, then spawns the coins; the counter drops
 * back by the coins' worth and climbs as they arrive. The fixture starts with a balance of 500 and
 * a small scene built from text, in which the block finds its parts by name.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/player_money_controller.h"
#include "flow_fixture.h"
#include "ui/money_info_block.h"

namespace by {
namespace {

class Counter : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    SetSequence({{"A1"}}, {"E1"});
    StartGame();
    // Paid before the block exists, so the first text must come from the stored balance and not
    // from a change event.
    Game::PlayerMoneyController().AddMoney(500, "finish", false);
    w.LoadSceneText(R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Block", "components": [{"type": "CanvasGroup"},
        {"type": "MoneyInfoBlock", "counterText": "Count", "canvasGroup": "Block",
         "flyingMoneyController": {"flyingMoneyPrefab": "Templates/UI/FlyingCoin", "targetTransform": "Icon",
                                   "spawnParent": "Coins", "flyMoneySpread": 0}}],
       "children": [{"name": "Icon", "position": [500, 900, 0]},
                    {"name": "Count", "components": [{"type": "Text"}]}]},
      {"name": "Coins"}]}]})", "A1");
    block = World::Get().FindObjectOfType<MoneyInfoBlock>();
    w.Step();
  }
  std::string Shown() { return block->counterText->text; }
  MoneyInfoBlock* block = nullptr;
};

TEST_F(Counter, FollowsTheBalanceUnlessTheNextChangeIsIgnored) {
  EXPECT_EQ(Shown(), "500");
  Game::PlayerMoneyController().AddMoney(25, "quests", false);
  w.Step();
  EXPECT_EQ(Shown(), "525");
  block->IgnoreMoneyChange();
  Game::PlayerMoneyController().AddMoney(5, "quests", false);
  w.Step();
  // The balance is 530 by now, but the counter skipped that change.
  EXPECT_EQ(Shown(), "525");
  Game::PlayerMoneyController().AddMoney(5, "quests", false);
  w.Step();
  // The skip covers one change only, and the text is taken from the balance: adding 5 to the shown
  // 525 would have given 530.
  EXPECT_EQ(Shown(), "535");
}

TEST_F(Counter, ClimbsByOneCoinsWorthAsEachCoinArrives) {
  // Must come before AddMoney, or the counter would jump to 525 before a coin has flown.
  block->IgnoreMoneyChange();
  Game::PlayerMoneyController().AddMoney(25, "finish", false);
  block->SpawnMoneyAt(Vec3(100, 100, 0), 25, 10);
  // 25 / 10 gives 2 coins. The 5 left over is shown at once, so the counter starts at 525 - 2 * 10
  // = 505 and gains 10 per coin.
  ASSERT_EQ(block->flyingMoneyController.ActiveCount(), 2);
  std::vector<std::string> seen{Shown()};
  for (int i = 0; i < 600 && block->flyingMoneyController.ActiveCount() > 0; ++i) {
    w.Step();
    if (seen.back() != Shown()) seen.push_back(Shown());
  }
  // The loop ends with the last coin's arrival; one more step catches a text that is updated after
  // it.
  w.Step();
  if (seen.back() != Shown()) seen.push_back(Shown());
  EXPECT_EQ(seen, (std::vector<std::string>{"505", "515", "525"}));
}

// A reward of a hundred million would be ten million coins: the picture stops at the cap, each coin
// stands for an equal share, and the counter still starts low and ends on the exact balance.
TEST_F(Counter, ALargeRewardFliesAtMostTheCappedCoinsAndTheCounterEndsOnTheBalance) {
  const int reward = 100000000, coins = FlyingMoneyController::kMaxCoinsPerSpawn;
  block->IgnoreMoneyChange();
  Game::PlayerMoneyController().AddMoney(reward, "finish", false);
  block->SpawnMoneyAt(Vec3(100, 100, 0), reward, 10);
  ASSERT_EQ(block->flyingMoneyController.ActiveCount(), coins);
  w.Step();
  // Integer division fixes each coin's share, and what it leaves over is in the counter from the
  // start. That is why the final text can be the exact balance.
  EXPECT_EQ(Shown(), std::to_string(500 + reward - coins * (reward / coins)));
  w.StepSeconds(10);
  EXPECT_EQ(block->flyingMoneyController.ActiveCount(), 0);
  EXPECT_EQ(Shown(), std::to_string(500 + reward));
  // The cap also holds when coins are asked for by number, without the block.
  block->flyingMoneyController.AddFlyingMoneyUi(Vec2(0, 0), 1000);
  EXPECT_EQ(block->flyingMoneyController.ActiveCount(), coins);
}

TEST_F(Counter, ArrivedCoinsAreReusedAndAZeroCountStillSpawnsOne) {
  int arrived = 0, all = 0;
  block->flyingMoneyController.OnMoneyArrived = [&] { ++arrived; };
  block->flyingMoneyController.OnAllMoneyArrived = [&] { ++all; };
  block->flyingMoneyController.AddFlyingMoneyWorld(Vec3(0, 0, 0), 0);
  EXPECT_EQ(block->flyingMoneyController.ActiveCount(), 1);
  w.StepSeconds(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(all, 1);
  // Taken once the first coin has landed. An unchanged count after the next spawn shows that the
  // same object was used again.
  size_t objects = World::Get().objectCount();
  block->flyingMoneyController.AddFlyingMoneyWorld(Vec3(0, 0, 0), 1);
  EXPECT_EQ(World::Get().objectCount(), objects);
}

TEST_F(Counter, AnAmountBelowOneCoinsWorthStillShowsOneCoin) {
  struct Case {
    int count, decrease, coins;
  };
  // The coin count is count / decrease, but at least one: 5 / 10 would be 0, and a decrease of 0
  // must not be divided by.
  for (Case c : {Case{5, 10, 1}, Case{5, 0, 1}, Case{0, 10, 1}, Case{25, 10, 2}}) {
    SCOPED_TRACE(testing::Message() << c.count << " by " << c.decrease);
    // Lets the previous case's coins land, as ActiveCount would include them.
    w.StepSeconds(10);
    ASSERT_EQ(block->flyingMoneyController.ActiveCount(), 0);
    block->SpawnMoneyAt(Vec3(0, 0, 0), c.count, c.decrease);
    EXPECT_EQ(block->flyingMoneyController.ActiveCount(), c.coins);
    EXPECT_EQ(block->flyCountDecrease, c.decrease);
  }
}

// Shows are counted, so two calls to Show need two to Hide before the block fades out and is
// switched off.
TEST_F(Counter, StaysVisibleWhileAnyCallerStillWantsIt) {
  block->Show();
  block->Show();
  block->Hide();
  w.StepSeconds(1);
  EXPECT_TRUE(block->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(block->canvasGroup->alpha, 1);
  block->Hide();
  w.StepSeconds(1);
  EXPECT_FALSE(block->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(block->canvasGroup->alpha, 0);
  block->Show();
  // The count had returned to exactly 0, so a fresh Show brings it to 1.
  EXPECT_EQ(block->showsCount(), 1);
}

}  // namespace
}  // namespace by
