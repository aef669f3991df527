#include <gtest/gtest.h>

#include <cmath>

#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "harness/reported_events.h"
#include "harness/test_world.h"
#include "platform/audio/data/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/render/data/screen.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/game_ui_controller.h"
#include "ui/mine_game_finish_panel.h"
#include "ui/save_failed_notice.h"

namespace by {
namespace {

// Rewarded advertisements that are ready once `ready` is set and always watched to the end.
struct RewardedAds : NoAdsService {
  bool ready = false;
  std::vector<std::string> shown;
  bool IsRewardedReady(const std::string&) override { return ready; }
  void ShowRewarded(const std::string& placement, std::function<void()> onReward,
                    std::function<void(AdResult)> onClosed) override {
    shown.push_back(placement);
    onReward();
    onClosed(AdResult::Shown);
  }
};

// The first level of the game's own content, with its interface, while it is being played.
class FinishPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    Sdk::Reset();
    Game::ResetForTests();
    auto owned = std::make_unique<RewardedAds>();
    ads = owned.get();
    Sdk::SetAds(std::move(owned));
    w.AddFile("texts/en.json", R"({"LEVEL_WITH_CURRENT": "Level {0}", "PROGRESS_NOT_SAVED": "Progress cannot be saved"})");
    Sdk::Start(SdkSettings{});
    Game::Init();
    Game::PlayerData().SetCurrentLevelIndex(1);
    Game::LevelsController().LoadNext();
    w.StepSeconds(3.5);
    ASSERT_EQ(World::Get().activeSceneName(), "Meadow_2");
    ui = GameUIController::Instance();
    ASSERT_NE(ui, nullptr);
    panel = static_cast<MineGameFinishPanel*>(ui->FinishPanel());
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    Game::ResetForTests();
    Sdk::Reset();
  }
  int Balance() { return Game::PlayerMoneyController().MoneyCount(); }
  // The second level's reward, as the content sets it.
  static int Reward() { return Game::LevelsController().GetLevelInfo(1)->CompletionReward; }
  bool ContinueShown() { return panel->proceedGroup->gameObject().activeSelf(); }
  std::vector<nlohmann::json> Reports(const std::string& name) { return reported.Params(name); }

  test::TestWorld w;
  test::ReportedEvents reported;
  RewardedAds* ads = nullptr;
  GameUIController* ui = nullptr;
  MineGameFinishPanel* panel = nullptr;
};

TEST_F(FinishPanel, IsOffUntilTheLevelFinishesThenPaysTheRewardAndMovesThePlayerOn) {
  EXPECT_FALSE(panel->gameObject().activeSelf());
  World::Get().FindObjectOfType<InGameController>()->FinishLevel();
  w.StepSeconds(1.9);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  w.StepSeconds(0.2);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->selfAnimator->currentState(), "Show");
  EXPECT_EQ(Balance(), Reward());
  EXPECT_EQ(panel->moneyCountText->text, "+" + std::to_string(Reward()));
  EXPECT_EQ(panel->levelText->text, "Level 2");  // the number before the index moved on
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 2);
  ASSERT_EQ(Reports("soft_income").size(), 1u);
  EXPECT_EQ(Reports("soft_income")[0]["place"], "finish");
  EXPECT_FALSE(ContinueShown());
}

// A run stopped between paying the reward and advancing the level would pay the level again on the next
// run: both reach the stored preferences in the same write.
TEST_F(FinishPanel, TheRewardAndTheLevelAdvanceReachTheStoreInOneWrite) {
  int prefsWrites = 0;
  DataFolder::SetSyncHook([&](const std::string& path) { prefsWrites += path.ends_with("/prefs.json"); });
  panel->Show();
  DataFolder::SetSyncHook(nullptr);
  EXPECT_EQ(prefsWrites, 1);
  PlayerPrefs::Reset();  // what the next run reads
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerMoneyController::playerPrefsKey), Reward());
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerData::CURRENT_LEVEL_INDEX), 2);
}

TEST_F(FinishPanel, ALineSaysProgressCannotBeSavedWhileWritesFailAndGoesWhenOneSucceeds) {
  auto* holder = w.Find("SaveFailedNotice");
  ASSERT_NE(holder, nullptr);
  Text* text = holder->GetComponent<SaveFailedNotice>()->noticeText.get();
  ASSERT_NE(text, nullptr);
  GameObject* notice = &text->gameObject();
  EXPECT_FALSE(notice->activeSelf());
  w.data().Write("blocker", "a file where the folder should be");  // every write fails
  DataFolder::SetPath(w.data().File("blocker/data"));
  PlayerPrefs::SetInt("PP_Intr", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  w.Step();
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(text->text, "Progress cannot be saved");
  w.StepSeconds(3);
  EXPECT_TRUE(notice->activeSelf()) << "while the saves go on failing";
  DataFolder::SetPath(w.data().path());
  EXPECT_TRUE(PlayerPrefs::Save());
  w.Step();
  EXPECT_FALSE(notice->activeSelf());
}

TEST_F(FinishPanel, TheContinueButtonComesAfterItsDelayOfRealTimeAndLoadsTheNextLevel) {
  Time::setTimeScale(0);
  panel->Show();
  w.StepSeconds(panel->delayToShowProceed - 0.1);
  EXPECT_FALSE(ContinueShown());
  w.StepSeconds(0.7);
  EXPECT_TRUE(ContinueShown());
  EXPECT_FLOAT_EQ(panel->proceedGroup->alpha, 1);
  Time::setTimeScale(1);
  static int loads = 0;
  loads = 0;
  Trace::SetListener([](const std::string& line) { loads += line.find("\"scene_loaded\"") != std::string::npos; });
  panel->LoadNextLevel();
  panel->LoadNextLevel();  // a second tap while it loads
  w.StepSeconds(3);
  Trace::SetListener(nullptr);
  EXPECT_EQ(World::Get().activeSceneName(), Game::LevelsController().GetLevelInfo(2)->SceneName);
  EXPECT_EQ(loads, 1);
}

TEST_F(FinishPanel, WithoutAReadyAdvertisementTheMultiplyButtonWaitsAndTappingItOnlySaysSo) {
  panel->Show();
  auto* button = panel->adsButton.get();
  EXPECT_FALSE(button->IsAdsReady());
  EXPECT_EQ(button->selfAnimator->currentState(), "Idle");
  EXPECT_FALSE(button->claimBlock->activeSelf());
  EXPECT_TRUE(button->waitForAdsBlock->activeSelf());
  EXPECT_EQ(button->multiplyText->text, "x3");
  EXPECT_EQ(Reports("rewarded_offer").size(), 1u);
  int balance = Balance();
  panel->MultiplyReward();
  EXPECT_TRUE(panel->adsNotReadyAnimator->gameObject().activeSelf());
  EXPECT_EQ(panel->adsNotReadyAnimator->currentState(), "Show");
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(Balance(), balance);
  // Once the advertisement is ready the button shows it, and never goes back.
  ads->ready = true;
  w.Step();
  EXPECT_TRUE(button->IsAdsReady());
  EXPECT_EQ(button->selfAnimator->currentState(), "Play");
  EXPECT_TRUE(button->claimBlock->activeSelf());
  ads->ready = false;
  w.Step();
  EXPECT_TRUE(button->IsAdsReady());
}

// Relative luminance of an sRGB colour, and the contrast of two of them (1 ... 21).
float Luminance(Vec4 c) {
  auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Vec4 a, Vec4 b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The image a text is drawn on: the nearest one on it or above it.
Image* Backdrop(Text& text) {
  for (Transform* t = &text.transform(); t; t = t->parent())
    if (auto* image = t->gameObject().GetComponent<Image>(); image && image->isActiveAndEnabled()) return image;
  return nullptr;
}

TEST_F(FinishPanel, WhileItWaitsTheMultiplyButtonReadsOnAPhone) {
  Screen::SetSize(390, 844);
  panel->Show();
  w.Step();
  auto* button = panel->adsButton.get();
  ASSERT_TRUE(button->waitForAdsBlock->activeSelf());
  float scale = button->GetComponentInParent<Canvas>()->scaleFactor();
  int labels = 0;
  for (auto* text : button->GetComponentsInChildren<Text>()) {
    SCOPED_TRACE(text->text);
    Image* back = Backdrop(*text);
    ASSERT_NE(back, nullptr);
    EXPECT_GE(text->fontSize * scale, 18) << "pixels at 390 wide";
    EXPECT_FLOAT_EQ(text->color.a, 1);
    EXPECT_GE(Contrast(text->color, back->color), 4.5f);
    ++labels;
  }
  EXPECT_EQ(labels, 2);  // the multiplier and what it waits for
}

TEST_F(FinishPanel, AWatchedAdvertisementMultipliesTheRewardOnceAndShowsContinueAtOnce) {
  ads->ready = true;
  panel->Show();
  ASSERT_EQ(panel->moneyCountOnVictory, Reward());
  panel->MultiplyReward();
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"ad_rewarded_multiply_reward"}));
  EXPECT_EQ(Balance(), 3 * Reward());
  EXPECT_EQ(panel->moneyCountText->text, "+" + std::to_string(3 * Reward()));
  EXPECT_TRUE(ContinueShown());
  EXPECT_TRUE(panel->adsGetted());
  EXPECT_EQ(Reports("soft_income").back()["place"], "finish_ads");
  EXPECT_EQ(Reports("soft_income").back()["amount"], 2 * Reward());
  panel->MultiplyReward();
  EXPECT_EQ(ads->shown.size(), 1u);
  EXPECT_EQ(Balance(), 3 * Reward());
  // The extra coins fly at once, 10 money each.
  EXPECT_EQ(panel->moneyInfoBlock->flyingMoneyController.ActiveCount(), 2 * Reward() / 10);
}

TEST_F(FinishPanel, AClosedAdvertisementWithoutRewardGrantsNothing) {
  panel->Show();
  panel->OnRewardShowed(false);
  EXPECT_FALSE(panel->adsGetted());
  EXPECT_EQ(Balance(), Reward());
  EXPECT_FALSE(ContinueShown());
}

TEST_F(FinishPanel, TheInterfaceControllerIsTheInstanceWhileItsSceneLasts) {
  EXPECT_FALSE(ui->useDebugPanel()) << "the shipped configuration keeps the debug panel closed";
  Ref<GameUIController> first(ui);
  World::Get().LoadSceneAsync("Meadow_3");
  w.Step(4);
  // The new controller may take the first one's memory: the handle tells them apart.
  EXPECT_FALSE(first) << "the first scene's controller went with its scene";
  ASSERT_NE(GameUIController::Instance(), nullptr);
  World::Get().LoadSceneAsync("Init");
  w.Step(4);
  EXPECT_EQ(GameUIController::Instance(), nullptr);
}

// The reward's coins sound when they fly, a second after the panel shows, and again for the extra coins
// of a watched advertisement.
TEST_F(FinishPanel, TheCoinsOfTheRewardAndOfTheAdvertisementPlayTheMoneySound) {
  auto moneySounds = [] {
    int n = 0;
    for (const auto& e : Audio::Silent().record())
      n += e.kind == AudioRecordEntry::Kind::Started && e.clip.rfind("Audio/Coin", 0) == 0;
    return n;
  };
  Audio::SetOutput(nullptr);
  Audio::Silent().ClearRecord();
  ads->ready = true;
  panel->Show();
  w.StepSeconds(0.9);
  EXPECT_EQ(moneySounds(), 0);
  w.StepSeconds(0.2);
  EXPECT_EQ(moneySounds(), 1);
  w.StepSeconds(0.2);  // past the money sound's lock
  panel->MultiplyReward();
  EXPECT_EQ(moneySounds(), 2);
}

}  // namespace
}  // namespace by
