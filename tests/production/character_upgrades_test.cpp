// Character upgrades: the ladders from the config and from the remote document, levels kept in the stored
// preferences, purchases paid through the money service, and the character's parts following the values.
#include "core/character_upgrades_config.h"
#include "core/character_upgrades_controller.h"
#include "core/player_money_controller.h"
#include "mining/mining_unit.h"
#include "platform/storage/player_prefs.h"
#include "player/player_movement.h"
#include "production/upgrades_helper.h"
#include "production_kit.h"

namespace by {
namespace {

// Backpack: values [0, 2, 4, 6] at costs [0, 50, 120, 300]; speed: two rungs.
constexpr const char* kLadders = R"({"type": "CharacterUpgradesConfig", "upgrades": [
    {"UpgradeType": "Speed", "UpgradeLevels": [{"Value": 0, "Cost": 0}, {"Value": 0.5, "Cost": 10}]},
    {"UpgradeType": "Backpack", "UpgradeLevels": [{"Value": 0, "Cost": 0}, {"Value": 2, "Cost": 50},
                                                  {"Value": 4, "Cost": 120}, {"Value": 6, "Cost": 300}]},
    {"UpgradeType": "MineExtraChance", "UpgradeLevels": [{"Value": 0, "Cost": 0}, {"Value": 1.5, "Cost": 5}]}]})";

// Shared base of the upgrade tests: a game whose ladders come from the JSON above. Levels and
// coins live in global services, so the tests reach them through the helpers here and do not keep
// copies.
struct Upgrades : test::ProductionTest {
  void SetUp() override {
    test::ProductionTest::SetUp();
    // The file has to be in place before Restart, which brings the services up again so that they
    // read these ladders.
    w.AddFile("Configs/CharacterUpgradesConfig.json", kLadders);
    Restart();
  }
  CharacterUpgradesController& Upgrader() { return Game::CharacterUpgradesController(); }
  // The result of GetUpgrade is dereferenced unchecked, so only types that have a ladder may be
  // asked for.
  const CharacterUpgradeElement& Element(UpgradeType type) { return *Upgrader().GetUpgrade(type); }
  void SetCoins(int coins) {
    auto& money = Game::PlayerMoneyController();
    // Brings the balance to exactly `coins` by first spending what is there; 530 coins followed by
    // SetCoins(50) leaves 50, not 580. The check skips a withdrawal of zero.
    if (money.MoneyCount() > 0) money.SubstractMoney(money.MoneyCount(), "test");
    money.AddMoney(coins, "test", false);
  }
};

TEST_F(Upgrades, ALadderClimbsAtItsCostsAndStopsAtTheTop) {
  const UpgradeCharacteristicsInfo* ladder = Upgrader().GetCharacteristics(UpgradeType::Backpack);
  ASSERT_TRUE(ladder);
  // Cost and gain are asked for by the current level but describe the next rung: at level 0 that
  // is the second entry, costing 50 and adding 2 - 0.
  EXPECT_EQ(ladder->GetUpgradeCost(0), 50);
  EXPECT_DOUBLE_EQ(ladder->GetUpgradePlusValue(0), 2);
  SetCoins(1000);
  std::vector<UpgradeType> raised;
  Upgrader().OnUpgradeIncreased.Subscribe([&](UpgradeType type) { raised.push_back(type); });
  // ASSERT stops at the first refused purchase, since the sums below assume all three went
  // through.
  for (int level = 1; level <= 3; ++level) ASSERT_TRUE(Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, true));
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 1000 - 50 - 120 - 300);
  EXPECT_EQ(Element(UpgradeType::Backpack).Level(), 3);
  EXPECT_FLOAT_EQ(Upgrader().GetUpgradeCharacteristicsValue(UpgradeType::Backpack), 6);
  EXPECT_TRUE(Element(UpgradeType::Backpack).MaxLevelReached());
  // One notification per purchase, in order, each naming the type. The refused attempts further
  // down must add none.
  EXPECT_EQ(raised, std::vector<UpgradeType>(3, UpgradeType::Backpack));
  // At the top nothing more is sold, with money or without.
  EXPECT_FALSE(Upgrader().AbleUpgradeCharacteristics(UpgradeType::Backpack, false));
  EXPECT_FALSE(Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, true));
  EXPECT_FALSE(Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false));
  // 1000 - 470 = 530: the refused purchases at the top took no money.
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 530);
  EXPECT_EQ(raised.size(), 3u);
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST(UpgradeLadder, EachLevelShowsWhatTheNextAddsAndLevelMinusOneTheFirstRung) {
  UpgradeCharacteristicsInfo ladder;
  // The costs are all zero because only the values matter here; no controller or stored level is
  // involved.
  for (double value : {1.0, 3.0, 6.0}) ladder.UpgradeLevels.push_back({.name = {}, .Value = value, .Cost = 0});
  struct Case {
    int level;
    double plus;
    bool logged;
  };
  // With values 1, 3, 6, level -1 gives the first value itself, 1, level 0 gives 3 - 1 = 2 and
  // level 1 gives 6 - 3 = 3. Level 2 is the top with nothing after it, so the last gain, 3, is
  // repeated and an error is logged.
  for (Case c : {Case{-1, 1, false}, Case{0, 2, false}, Case{1, 3, false}, Case{2, 3, true}}) {
    SCOPED_TRACE(c.level);
    Log::Clear();
    EXPECT_DOUBLE_EQ(ladder.GetUpgradePlusValue(c.level), c.plus);
    EXPECT_EQ(Log::CountErrors("Error while getting plus value!"), c.logged ? 1 : 0);
  }
}

TEST_F(Upgrades, TooFewCoinsBuyNothingButARewardedUpgradeIsFree) {
  // One coin short of the first rung, which costs 50.
  SetCoins(49);
  EXPECT_FALSE(Upgrader().AbleUpgradeCharacteristics(UpgradeType::Backpack, true));
  EXPECT_FALSE(Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, true));
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 49);
  EXPECT_EQ(Element(UpgradeType::Backpack).Level(), 0);
  // The second argument says whether the upgrade is paid for. With false neither the check nor the
  // purchase looks at the balance, which stays at 49.
  EXPECT_TRUE(Upgrader().AbleUpgradeCharacteristics(UpgradeType::Backpack, false));
  EXPECT_TRUE(Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false));
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 49);
  EXPECT_EQ(Element(UpgradeType::Backpack).Level(), 1);
  SetCoins(50);
  // The 50 coins would have paid for the first rung, but the free upgrade already took it.
  EXPECT_FALSE(Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, true));  // the next rung costs 120
}

TEST_F(Upgrades, LevelsAreStoredAndSurviveARestartButClearingKeepsTheStore) {
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  EXPECT_EQ(PlayerPrefs::GetInt("pgrdBackpack_lvsl"), 2);
  // A type that was never upgraded gets no key at all, not a stored zero.
  EXPECT_FALSE(PlayerPrefs::HasKey("pgrdSpeed_lvsl"));
  Restart();
  EXPECT_EQ(Element(UpgradeType::Backpack).Level(), 2);
  EXPECT_FLOAT_EQ(Element(UpgradeType::Backpack).Value(), 4);
  // ClearData resets only the levels held in memory. The stored 2 stays, as the last expectation
  // shows.
  Upgrader().ClearData();
  EXPECT_EQ(Element(UpgradeType::Backpack).Level(), 0);
  EXPECT_FLOAT_EQ(Element(UpgradeType::Backpack).Value(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("pgrdBackpack_lvsl"), 2);
}

TEST_F(Upgrades, RemoteLaddersReplaceTheirTypesAndClampStoredLevels) {
  // Level 7 is beyond both ladders; the highest level of a ladder with four rungs is 3, because
  // levels count from zero.
  PlayerPrefs::SetInt("pgrdBackpack_lvsl", 7);
  Restart();
  // The restart already met level 7 with the config's ladder, so the log is emptied to make sure
  // that the error found below comes from the remote document.
  Log::Clear();
  Upgrader().ApplyRemoteDocument(R"({"useRemoteUpgrades": true, "upgradesInfo": [
      {"name": "Backpack", "Levels": [{"Value": 0, "Cost": 0}, {"Value": 5, "Cost": 1}, {"Value": 10, "Cost": 2},
                                      {"Value": 15, "Cost": 3}]},
      {"name": "Mine Chance", "Levels": [{"Value": 0.25, "Cost": 0}]},
      {"name": "Jump", "Levels": [{"Value": 9, "Cost": 9}]}]})");
  // The stored 7 is cut to 3, the last rung, so the value is 15. The excess is logged as an error
  // but the new ladder is still used.
  EXPECT_EQ(Element(UpgradeType::Backpack).Level(), 3);
  EXPECT_FLOAT_EQ(Element(UpgradeType::Backpack).Value(), 15);
  EXPECT_NE(ErrorText().find("Wtf! Level are greater than characteristics Backpack!"), std::string::npos);
  // The document spells this type "Mine Chance", unlike the config's "MineExtraChance", and both
  // must lead to the same upgrade.
  EXPECT_FLOAT_EQ(Element(UpgradeType::MineExtraChance).Value(), 0.25f);
  // With a single rung, level 0 is both the start and the top.
  EXPECT_TRUE(Element(UpgradeType::MineExtraChance).MaxLevelReached());
  // Speed is missing from the document and keeps its config ladder, so replacement works per type.
  EXPECT_FLOAT_EQ(Upgrader().GetCharacteristics(UpgradeType::Speed)->UpgradeLevels.back().Value, 0.5);
}

TEST_F(Upgrades, RemoteDocumentsThatAreOffEmptyOrBrokenKeepTheConfigLadders) {
  // The switched-off document carries an empty Backpack ladder on purpose: were it applied in
  // spite of the switch, the four rungs would be gone.
  for (const char* text : {"", R"({"useRemoteUpgrades": false, "upgradesInfo": [{"name": "Backpack", "Levels": []}]})",
                           "{not json"}) {
    SCOPED_TRACE(text);
    Upgrader().ApplyRemoteDocument(text);
    // MaxLevel is the number of rungs, 4, and so one more than the highest value Level can reach,
    // 3.
    EXPECT_EQ(Upgrader().GetCharacteristics(UpgradeType::Backpack)->MaxLevel(), 4);
    EXPECT_EQ(Upgrader().Upgrades().size(), 3u);
  }
}

// ---- the character's parts ----

struct UpgradedCharacter : Upgrades {
  // A character with movement, backpack and mining unit; `allowed` lists the upgrades its UserUnit takes.
  GameObject* LoadCharacter(const std::string& allowed, bool user = true) {
    // `allowed` is pasted into a JSON array, so each name must bring its own quotes. With `user`
    // false the UserUnit component is left out altogether and `allowed` is ignored.
    std::string unit = user ? R"({"type": "UserUnit", "allowedUpgrades": [)" + allowed + "]}," : "";
    Load(R"({"name": "Hero", "components": [)" + unit + R"(
        {"type": "PlayerMovement", "speed": 4},
        {"type": "BackPackController", "defaultThingsCount": 10},
        {"type": "MiningUnit"},
        {"type": "CharacterUpgradesReceiver"}]})");
    return w.Find("Hero");
  }
};

TEST_F(UpgradedCharacter, SpeedBackpackAndMineChanceFollowEveryPurchase) {
  GameObject* hero = LoadCharacter(R"("Speed", "Backpack", "MineExtraChance")");
  auto* movement = hero->GetComponent<PlayerMovement>();
  auto* pack = hero->GetComponent<BackPackController>();
  auto* miner = hero->GetComponent<MiningUnit>();
  // The starting values are checked first, so the later ones can only come from purchases made
  // while the character is already in the scene.
  EXPECT_FLOAT_EQ(movement->CurrentSpeed(), 4);
  EXPECT_EQ(pack->MaxThingsCount(), 10);
  EXPECT_FLOAT_EQ(miner->MineExtraChance(), 0);
  Upgrader().UpgradeCharacteristics(UpgradeType::Speed, false);
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  Upgrader().UpgradeCharacteristics(UpgradeType::MineExtraChance, false);
  // Speed treats the value as a fraction of the base, 4 + 4 * 0.5 = 6, while the backpack adds it
  // as whole things, 10 + 2 = 12.
  EXPECT_FLOAT_EQ(movement->CurrentSpeed(), 6);  // half the base speed added
  EXPECT_EQ(pack->MaxThingsCount(), 12);
  EXPECT_FLOAT_EQ(miner->MineExtraChance(), 1.5f);
}

TEST_F(UpgradedCharacter, TheShippedCharacterFollowsUpgradesInALevelThatAddsNoWatcher) {
  PlayerPrefs::SetInt("pgrdBackpack_lvsl", 1);
  Restart();
  // The scene adds only a backpack and a mining unit. Movement, the permitted upgrades and
  // whatever watches for purchases have to come from the template.
  Load(R"({"name": "Hero", "template": "Templates/Player", "components": [
      {"type": "BackPackController", "defaultThingsCount": 10}, {"type": "MiningUnit"}]})");
  GameObject* hero = w.Find("Hero");
  auto* movement = hero->GetComponent<PlayerMovement>();
  auto* pack = hero->GetComponent<BackPackController>();
  auto* miner = hero->GetComponent<MiningUnit>();
  // The template's own speed is read instead of written here as a number, so the test holds when
  // that speed changes. It must be read before the purchase.
  float speed = movement->speed;
  EXPECT_EQ(pack->MaxThingsCount(), 12);
  Upgrader().UpgradeCharacteristics(UpgradeType::Speed, false);
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  Upgrader().UpgradeCharacteristics(UpgradeType::MineExtraChance, false);
  EXPECT_FLOAT_EQ(movement->CurrentSpeed(), speed * 1.5f);
  // The purchase moves the stored level from 1 to 2, whose value is 4: 10 + 4 = 14. Rung values
  // are totals that replace each other, so 2 and 4 are not added up.
  EXPECT_EQ(pack->MaxThingsCount(), 14);
  EXPECT_FLOAT_EQ(miner->MineExtraChance(), 1.5f);
}

TEST_F(UpgradedCharacter, StoredLevelsApplyAsTheCharacterAppears) {
  PlayerPrefs::SetInt("pgrdBackpack_lvsl", 2);
  Restart();
  // Nothing is bought after the load, so the 14 (10 plus the value 4 of level 2) must be worked
  // out while the character is being set up.
  EXPECT_EQ(LoadCharacter(R"("Backpack")")->GetComponent<BackPackController>()->MaxThingsCount(), 14);
}

TEST_F(UpgradedCharacter, UpgradesTheCharacterDoesNotAllowGiveNothing) {
  // Both upgrades are bought before the character exists. Speed is then missing from its list, so
  // it keeps 4, although the controller holds a raised level.
  Upgrader().UpgradeCharacteristics(UpgradeType::Speed, false);
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  GameObject* hero = LoadCharacter(R"("Backpack")");
  EXPECT_FLOAT_EQ(hero->GetComponent<PlayerMovement>()->CurrentSpeed(), 4);
  EXPECT_EQ(hero->GetComponent<BackPackController>()->MaxThingsCount(), 12);
}

TEST_F(UpgradedCharacter, AUnitThatIsNotThePlayersGetsNothingAndIsNotCalled) {
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  GameObject* farmer = LoadCharacter("", false);
  EXPECT_EQ(farmer->GetComponent<BackPackController>()->MaxThingsCount(), 10);
  UpgradesHelper helper;
  int calls = 0;
  // The helper is tied to a component on the farmer, which has no UserUnit. It stays silent both
  // at this call and at the later purchase, where a player's helper would call back at once.
  helper.Initialize(UpgradeType::Backpack, [&] { ++calls; }, *farmer->GetComponent<BackPackController>());
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  EXPECT_FLOAT_EQ(helper.UpgradedValue(), 0);
  EXPECT_EQ(calls, 0);
}

TEST_F(UpgradedCharacter, AHelperFollowsOnlyItsTypeUntilDestroyed) {
  GameObject* hero = LoadCharacter(R"("Speed", "Backpack")");
  UpgradesHelper helper;
  int calls = 0;
  helper.Initialize(UpgradeType::Backpack, [&] { ++calls; }, *hero->GetComponent<BackPackController>());
  EXPECT_EQ(calls, 1);  // evaluated at once
  Upgrader().UpgradeCharacteristics(UpgradeType::Speed, false);
  // A purchase of another type must not reach the callback, even though this character allows
  // Speed as well.
  EXPECT_EQ(calls, 1);
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(helper.UpgradedValue(), 2);
  helper.InvokeDestroy();
  Upgrader().UpgradeCharacteristics(UpgradeType::Backpack, false);
  EXPECT_EQ(calls, 2);
  // The value is frozen at the last evaluation: the second Backpack purchase makes the upgrade
  // worth 4, but the destroyed helper still reports 2.
  EXPECT_FLOAT_EQ(helper.UpgradedValue(), 2);
}

}  // namespace
}  // namespace by
