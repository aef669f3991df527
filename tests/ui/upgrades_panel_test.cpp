/*
 * Plays the upgrades panel the way a player meets it: the game starts from chosen stored levels
 * and remote settings, the player is put on the upgrade spot, and taps on screen buttons open the
 * panel and buy. Begin has to come first in a test that uses the fixture, since it starts the game
 * and finds the interface the helpers work on. Results are read from the cards, the coin balance,
 * the stored preferences, the advertisements shown and the record of started sounds. The last test
 * checks the colouring of card texts alone, without a game.
 */
#include <gtest/gtest.h>

#include <set>

#include "autoplay/screen_reading.h"
#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/levels_controller.h"
#include "core/player_money_controller.h"
#include "core/user_unit.h"
#include "harness/test_world.h"
#include "platform/audio/data/audio_output.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "things/back_pack_controller.h"
#include "ui/game_ui_controller.h"
#include "ui/insufficient_funds_panel.h"
#include "ui/upgrade_button.h"
#include "ui/upgrade_spot.h"
#include "ui/upgrades_panel.h"
#include "ui/upgrades_ui_element.h"

namespace by {
namespace {

// Rewarded advertisements that are ready when `ready` is set; each one closes at once, watched or not.
struct GrantingAds : NoAdsService {
  bool ready = false;
  bool watched = true;
  std::vector<std::string> shown;
  bool IsRewardedReady(const std::string&) override { return ready; }
  // Both callbacks run inside this call, the reward before the close, so a test sees the outcome
  // without waiting for a video.
  void ShowRewarded(const std::string& placement, std::function<void()> onReward,
                    std::function<void(AdResult)> onClosed) override {
    shown.push_back(placement);
    if (watched) onReward();
    onClosed(watched ? AdResult::Shown : AdResult::Skipped);
  }
};

// What has to be in place before the game starts. Left at its defaults it means no stored levels
// and an empty remote configuration.
struct PanelStart {
  std::map<std::string, int> storedLevels;  // preference key -> level
  nlohmann::json remote = nlohmann::json::object();
};

// The first meadow with its interface, played from a fresh store, the upgrades panel reached by taps.
class UpgradesPanelTest : public ::testing::Test {
 protected:
  // The order matters: old state is cleared first, then stored levels, advertisements, remote
  // settings and texts are put in place, and only then do the SDK and the game start, so they find
  // all of it from the beginning.
  void Begin(const PanelStart& start = {}) {
    Sdk::Reset();
    Game::ResetForTests();
    for (auto& [key, level] : start.storedLevels) PlayerPrefs::SetInt(key, level);
    auto owned = std::make_unique<GrantingAds>();
    // The raw pointer is taken before ownership moves to the Sdk; tests use it to make videos
    // ready and to read what was shown.
    ads = owned.get();
    Sdk::SetAds(std::move(owned));
    Sdk::SetRemoteConfig(start.remote);
    // The texts are fixed here because the tests compare whole strings, such as "Lvl 1", with what
    // the cards show.
    w.AddFile("texts/en.json", R"({"LVL_CURRENT": "Lvl {0}", "SPEED_WITH_CURRENT": "Speed {0}%",
        "SLOTS_WITH_CURRENT": "Slots {0}", "CURRENT_SLOTS": "+{0} slots", "EXTRA_RATE_CURRENT": "Extra {0}%",
        "MAX_LEVEL_REACHED": "Max level"})");
    Sdk::Start(SdkSettings{});
    Game::Init();
    Game::OnNuvoroInitialized();
    Game::LevelsController().LoadNext();
    // Gives the level time to load; the scene name below confirms that it did.
    w.StepSeconds(3.5);
    ASSERT_EQ(World::Get().activeSceneName(), "Meadow_1");
    ui = GameUIController::Instance();
    ASSERT_NE(ui, nullptr);
    panel = ui->UpgradesPanel();
    ASSERT_NE(panel, nullptr);
  }
  // The input, the game and the Sdk are shared by the whole process, so what one test set must not
  // reach the next.
  void TearDown() override {
    Input::Get().SetJoystickOverride(std::nullopt);
    Game::ResetForTests();
    Sdk::Reset();
  }

  // A finger on the button, as a player would press it; false when no press there reaches it.
  bool Tap(const std::string& button) {
    Vec2 at;
    if (!screen::ButtonCenter(button, at)) return false;
    auto script = std::make_shared<ScriptedInput>();
    script->Tap(0, 1, at);
    Input::Get().Play(script);
    w.StepSeconds(0.6);  // the press, and any panel's fade
    return true;
  }
  // Sets the balance exactly, whatever it was: with 75 held, SetCoins(10) takes 75 and adds 10.
  // The two conditions keep zero amounts away from the controller.
  void SetCoins(int coins) {
    auto& money = Game::PlayerMoneyController();
    if (money.MoneyCount() > 0) money.SubstractMoney(money.MoneyCount(), "test");
    if (coins > 0) money.AddMoney(coins, "test", false);
  }
  GameObject& Player() { return World::Get().FindObjectOfType<UserUnit>()->gameObject(); }
  UpgradeSpot& Spot() { return *World::Get().FindObjectOfType<UpgradeSpot>(); }
  // The player is moved there directly, without walking; the wait gives the spot time to notice
  // and its button time to appear.
  void StandOnTheSpot() {
    Player().transform().SetPosition(Spot().transform().position());
    w.StepSeconds(0.6);
  }
  // Onto the spot and through the button that opens the panel.
  void OpenByTaps() {
    StandOnTheSpot();
    ASSERT_TRUE(Tap("UpgradesElement"));
    ASSERT_TRUE(PanelOpen());
  }
  bool PanelOpen() { return panel->gameObject().activeSelf(); }
  int Level(UpgradeType type) { return Game::CharacterUpgradesController().GetUpgrade(type)->Level(); }
  int Coins() { return Game::PlayerMoneyController().MoneyCount(); }
  bool HelpOpen() { return ui->InsufficientFundsPanel()->gameObject().activeSelf(); }
  // From now on, the clips the silent output starts are kept.
  void ListenFromHere() {
    // With no other output set, the silent one takes the clips; clearing its record drops what the
    // start of the game and earlier taps played.
    Audio::SetOutput(nullptr);
    Audio::Silent().ClearRecord();
  }
  // The interface's clips that started since ListenFromHere, in order; steps and music left out.
  std::vector<std::string> InterfaceSounds() {
    // Clips outside this set are dropped, so a new interface sound has to be added here before a
    // test can expect it.
    static const std::set<std::string> ui = {"Audio/PanelOpen", "Audio/PanelClose", "Audio/Click", "Audio/Built",
                                             "Audio/Refuse", "Audio/Coin1", "Audio/Coin2"};
    std::vector<std::string> out;
    for (const auto& e : Audio::Silent().record())
      if (e.kind == AudioRecordEntry::Kind::Started && ui.count(e.clip)) out.push_back(e.clip);
    return out;
  }

  test::TestWorld w;
  // Owned by the Sdk, not by the fixture.
  GrantingAds* ads = nullptr;
  GameUIController* ui = nullptr;
  UpgradesPanel* panel = nullptr;
};

struct Purchase {
  UpgradeType type;
  const char* key;
  const char* buy;
  int from;           // stored level
  int cost;           // of the shipped ladder's next rung
  const char* title;  // the characteristic after the purchase
};

// GoogleTest finds this by the type of its argument when it prints a parameter, so it has to stay
// in the same namespace as Purchase.
void PrintTo(const Purchase& p, std::ostream* os) { *os << p.buy << " from level " << p.from; }

class PanelPurchase : public UpgradesPanelTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PanelPurchase, ATapOnACardsPriceSpendsTheLaddersCostAndRaisesItsLevel) {
  const Purchase& c = GetParam();
  // The braces nest as the PanelStart, its map, and one key with its level; the remote settings
  // keep their default.
  Begin({{{c.key, c.from}}});
  SetCoins(1000);
  OpenByTaps();
  UpgradeButton* card = panel->Card(c.type);
  ASSERT_NE(card, nullptr);
  // The card counts from one while the stored level counts from zero: stored 0 reads "Lvl 1", and
  // after the purchase "Lvl 2".
  EXPECT_EQ(card->levelText->text, "Lvl " + std::to_string(c.from + 1));
  EXPECT_EQ(card->priceText->text, std::to_string(c.cost));
  ASSERT_TRUE(Tap(c.buy));
  EXPECT_EQ(Coins(), 1000 - c.cost);
  EXPECT_EQ(Level(c.type), c.from + 1);
  // The new level has to be in the preferences right after the purchase, not only in the running
  // game.
  EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.from + 1);
  EXPECT_EQ(card->levelText->text, "Lvl " + std::to_string(c.from + 2));
  EXPECT_EQ(card->descriptionName->text, c.title);
  EXPECT_EQ(panel->moneyText->text, std::to_string(1000 - c.cost));
  EXPECT_FALSE(HelpOpen());
}

// The titles follow fixed steps a level: speed gains 10%, the backpack 9 slots (36 at level 1, 36
// + 3 x 9 = 63 at level 4) and mining 10%. The last row buys the top level, 5.
INSTANTIATE_TEST_SUITE_P(
    EachUpgrade, PanelPurchase,
    ::testing::Values(
        Purchase{UpgradeType::Speed, "pgrdSpeed_lvsl", "SpeedBuy", 0, 60, "Speed <color=#22B1C3>110%"},
        Purchase{UpgradeType::Speed, "pgrdSpeed_lvsl", "SpeedBuy", 1, 140, "Speed <color=#22B1C3>120%"},
        Purchase{UpgradeType::Backpack, "pgrdBackpack_lvsl", "BackpackBuy", 0, 75, "Slots <color=#22B1C3>36"},
        Purchase{UpgradeType::Backpack, "pgrdBackpack_lvsl", "BackpackBuy", 3, 440, "Slots <color=#22B1C3>63"},
        Purchase{UpgradeType::MineExtraChance, "pgrdMineExtraChance_lvsl", "MineBuy", 0, 90,
                 "Extra <color=#22B1C3>10%"},
        Purchase{UpgradeType::MineExtraChance, "pgrdMineExtraChance_lvsl", "MineBuy", 4, 720,
                 "Extra <color=#22B1C3>50%"}),
    [](const ::testing::TestParamInfo<Purchase>& info) {
      // The level is part of the name because test names must be unique and each button has two
      // rows: SpeedBuyFromLevel0 and SpeedBuyFromLevel1.
      return std::string(info.param.buy) + "FromLevel" + std::to_string(info.param.from);
    });

TEST_F(UpgradesPanelTest, ABoughtBackpackHoldsMoreAtOnce) {
  Begin();
  // Exactly the price of the first backpack level, so the purchase must work with nothing left
  // over.
  SetCoins(75);
  OpenByTaps();
  auto* backpack = Player().GetComponent<BackPackController>();
  int before = backpack->MaxThingsCount();
  ASSERT_TRUE(Tap("BackpackBuy"));
  EXPECT_EQ(backpack->MaxThingsCount(), before + 9);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(UpgradesPanelTest, ACardThePlayerCannotPayForShowsItsPriceInRedAndOpensTheHelp) {
  Begin();
  // One coin short of the 60 that the first speed level costs.
  SetCoins(59);
  OpenByTaps();
  UpgradeButton* card = panel->Card(UpgradeType::Speed);
  EXPECT_FALSE(card->allowUpgrade());
  EXPECT_EQ(card->priceText->color, card->noMoneyPriceColor);
  EXPECT_EQ(card->priceText->text, "60");
  // The price button stays pressable without the money; the press opens the help where it would
  // otherwise buy.
  ASSERT_TRUE(Tap("SpeedBuy"));
  EXPECT_TRUE(HelpOpen());
  EXPECT_EQ(Coins(), 59);
  EXPECT_EQ(Level(UpgradeType::Speed), 0);
  ASSERT_TRUE(Tap("FundsOk"));
  EXPECT_FALSE(HelpOpen());
  EXPECT_TRUE(PanelOpen()) << "back to the cards";
}

TEST_F(UpgradesPanelTest, CoinsThatLandWhileThePanelIsOpenPayForAnUpgradeAtOnce) {
  Begin();
  OpenByTaps();
  UpgradeButton* card = panel->Card(UpgradeType::Speed);
  // Coins are not set here: the fresh store starts at zero, which is why the 60 added below are
  // spent to exactly 0.
  EXPECT_FALSE(card->allowUpgrade());
  Game::PlayerMoneyController().AddMoney(60, "finish", false);  // earned in this level
  // A single step is all the open card gets to follow the new balance; the panel is not reopened.
  w.Step();
  EXPECT_TRUE(card->allowUpgrade());
  EXPECT_NE(card->priceText->color, card->noMoneyPriceColor);
  ASSERT_TRUE(Tap("SpeedBuy"));
  EXPECT_EQ(Level(UpgradeType::Speed), 1);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(UpgradesPanelTest, ACardAtItsTopLevelShowsNeitherButtonNorPipsAndSaysSo) {
  Begin({{{"pgrdMineExtraChance_lvsl", 5}, {"pgrdSpeed_lvsl", 9}}});  // 9: above the top, clamped
  SetCoins(5000);
  OpenByTaps();
  for (UpgradeType type : {UpgradeType::MineExtraChance, UpgradeType::Speed}) {
    UpgradeButton* card = panel->Card(type);
    EXPECT_FALSE(card->upgradeButton->gameObject().activeSelf());
    EXPECT_FALSE(card->adsButton->gameObject().activeSelf());
    // The top stored level is 5, shown as 6. The stored 9 must read the same as a proper 5.
    EXPECT_EQ(card->levelText->text, "Lvl 6");
  }
  EXPECT_FALSE(panel->Card(UpgradeType::MineExtraChance)->levelsBlock->activeSelf());
  EXPECT_FALSE(Tap("MineBuy")) << "nothing to press";
  // Called directly, since the card has no button left to tap. There are coins enough, so the
  // refusal comes from the level: the strip says so and the help for missing coins stays shut.
  panel->Card(UpgradeType::MineExtraChance)->DoUpgrade();
  EXPECT_TRUE(panel->foundsAnimator->gameObject().activeSelf());
  EXPECT_EQ(panel->foundsText->text, "Max level");
  EXPECT_EQ(Coins(), 5000);
  EXPECT_FALSE(HelpOpen());
  // The strip hides by itself after kStripSeconds; the extra tenth steps just past that moment.
  w.StepSeconds(UpgradesPanel::kStripSeconds + 0.1);
  EXPECT_FALSE(panel->foundsAnimator->gameObject().activeSelf());
}

TEST_F(UpgradesPanelTest, MiningLuckPipsFillWithTheLevel) {
  Begin({{{"pgrdMineExtraChance_lvsl", 3}}});
  OpenByTaps();
  UpgradeButton* card = panel->Card(UpgradeType::MineExtraChance);
  // One pip for each level up to the top. Stored level 3 fills pips 0, 1 and 2 and leaves 3 and 4
  // in the default colour.
  ASSERT_EQ(card->levelsImages.size(), 5u);
  EXPECT_TRUE(card->levelsBlock->activeSelf());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(card->levelsImages[i]->color, i < 3 ? card->upgradedLevelsColor : card->defaultLevelsColor) << i;
  EXPECT_FALSE(panel->Card(UpgradeType::Speed)->levelsBlock) << "only the mining card has pips";
}

TEST_F(UpgradesPanelTest, WithUpgradeAdvertisementsOnACardThePlayerCannotPayForIsFreeForAWatchedVideo) {
  // The first braces leave the stored levels empty. The value of rewardedInfo is itself JSON text
  // inside a string, not a nested object.
  Begin({{}, {{"rewardedInfo", R"({"UseUpgradeAds": true})"}}});
  // Set before the panel opens, so the card offers the video as ready to claim from the start.
  ads->ready = true;
  SetCoins(10);
  OpenByTaps();
  UpgradeButton* card = panel->Card(UpgradeType::Speed);
  EXPECT_FALSE(card->upgradeButton->gameObject().activeSelf());
  EXPECT_TRUE(card->adsButton->gameObject().activeSelf());
  EXPECT_TRUE(card->adsButton->claimBlock->activeSelf());
  ASSERT_TRUE(Tap("SpeedAds"));
  ASSERT_EQ(ads->shown, std::vector<std::string>{"ad_rewarded_skip_upgrade"});
  EXPECT_EQ(Level(UpgradeType::Speed), 1);
  // The 10 coins are untouched: the level was paid for by the video alone.
  EXPECT_EQ(Coins(), 10);
  EXPECT_FALSE(HelpOpen());
}

TEST_F(UpgradesPanelTest, WithoutAReadyVideoTheFreeUpgradeSaysSoAndChangesNothing) {
  Begin({{}, {{"rewardedInfo", R"({"UseUpgradeAds": true})"}}});
  OpenByTaps();
  UpgradeButton* card = panel->Card(UpgradeType::Backpack);
  // No coins were set and no video is ready, so the card still offers the advertisement button,
  // but in its waiting state.
  EXPECT_TRUE(card->adsButton->waitForAdsBlock->activeSelf());
  ASSERT_TRUE(Tap("BackpackAds"));
  // An empty list shows that the service was not even asked to play; the tap ends in the notice
  // below.
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_TRUE(panel->rewardNotReadyAnimator->gameObject().activeSelf());
  EXPECT_EQ(Level(UpgradeType::Backpack), 0);
}

TEST_F(UpgradesPanelTest, TheSpotOffersTheButtonWhileThePlayerStandsOnItAndWalkingAwayClosesThePanel) {
  Begin();
  UpgradesUIElement* element = ui->UpgradesElement();
  EXPECT_FALSE(element->gameObject().activeSelf());
  OpenByTaps();
  EXPECT_FALSE(element->shown()) << "the button makes way for the panel";
  ASSERT_TRUE(Tap("UpgradesClose"));
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(element->shown()) << "still on the spot: the button is back";
  ASSERT_TRUE(Tap("UpgradesElement"));
  ASSERT_TRUE(PanelOpen());
  // Six units along z is far enough to be off the spot. The wait covers the closing of the panel,
  // and the button must not come back after it.
  Player().transform().SetPosition(Spot().transform().position() + Vec3(0, 0, -6));
  w.StepSeconds(0.8);
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(element->gameObject().activeSelf());
}

TEST_F(UpgradesPanelTest, WithUpgradesDisabledRemotelyTheSpotIsGone) {
  Begin({{}, {{"disableUpgrades", 1}}});
  EXPECT_EQ(World::Get().FindObjectOfType<UpgradeSpot>(), nullptr);
}

TEST_F(UpgradesPanelTest, OpeningThePanelPlaysItsOpeningSound) {
  Begin();
  StandOnTheSpot();
  // Recording starts only once the player stands on the spot, so the list holds what the opening
  // tap plays: the panel's own sound, without a click.
  ListenFromHere();
  ASSERT_TRUE(Tap("UpgradesElement"));
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(InterfaceSounds(), std::vector<std::string>{"Audio/PanelOpen"});
}

struct CardTap {
  const char* name;
  int coins;
  int speedLevel;  // stored
  // Compared as a whole, so order matters and an extra interface clip fails the case too.
  std::vector<std::string> heard;
};

void PrintTo(const CardTap& c, std::ostream* os) { *os << c.name; }

class CardTapSound : public UpgradesPanelTest, public ::testing::WithParamInterface<CardTap> {};

// Every press of a card's price clicks; before the click, a purchase sounds done and a refusal sounds so.
TEST_P(CardTapSound, APressOnTheCardsPricePlaysItsAnswerAndTheClick) {
  const CardTap& c = GetParam();
  Begin({{{"pgrdSpeed_lvsl", c.speedLevel}}});
  SetCoins(c.coins);
  OpenByTaps();
  // Placed after OpenByTaps, so the panel's opening sound is not in the list.
  ListenFromHere();
  // 5 is the top level. Below it the real button is tapped; at the top DoUpgrade is called instead
  // and must play both the refusal and the click.
  if (c.speedLevel < 5) {
    ASSERT_TRUE(Tap("SpeedBuy"));
  } else {
    panel->Card(UpgradeType::Speed)->DoUpgrade();  // a top card has no price button to press
  }
  EXPECT_EQ(InterfaceSounds(), c.heard);
}

// CoinsShort is one coin under the price of 60, while TopLevel has plenty of coins, so its refusal
// can only come from the level.
INSTANTIATE_TEST_SUITE_P(
    BoughtOrRefused, CardTapSound,
    ::testing::Values(CardTap{"Bought", 1000, 0, {"Audio/Built", "Audio/Click"}},
                      CardTap{"CoinsShort", 59, 0, {"Audio/Refuse", "Audio/Click"}},
                      CardTap{"TopLevel", 5000, 5, {"Audio/Refuse", "Audio/Click"}}),
    [](const ::testing::TestParamInfo<CardTap>& info) { return std::string(info.param.name); });

// The tag goes in at the first position where the two texts differ. "Speed 125%" and "Speed %"
// share six characters, then 1 meets %, so the tag lands before 125. When the second text simply
// ends, the tag goes at its end; equal texts get no tag, and an empty first text stays empty.
TEST(UpgradeCardText, TheValuesColourStartsWhereTheTextsPartsDiffer) {
  const std::string tag = "<c>";
  EXPECT_EQ(ColorFromFirstDifference("Speed 125%", "Speed %", tag), "Speed <c>125%");
  EXPECT_EQ(ColorFromFirstDifference("Slots 36", "Slots ", tag), "Slots <c>36");
  EXPECT_EQ(ColorFromFirstDifference("Slots", "Slots", tag), "Slots");
  EXPECT_EQ(ColorFromFirstDifference("", "Slots", tag), "");
}

}  // namespace
}  // namespace by
