// The settings and debug panels on the real first level, reached the way a player or a tester reaches
// them: taps on the screen and fingers on it.
#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "autoplay/screen_reading.h"
#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/game_config.h"
#include "core/in_game_controller_base.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "core/save_slots.h"
#include "harness/program_volumes.h"
#include "harness/shipped_levels.h"
#include "harness/test_world.h"
#include "platform/audio/data/audio_output.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"
#include "ui/debug_panel.h"
#include "ui/game_ui_controller.h"
#include "ui/privacy_policy_button.h"
#include "ui/quests_panel.h"
#include "ui/settings_block.h"
#include "ui/settings_panel.h"
#include "ui/upgrades_panel.h"
#include "worldmap/map_biom_income_data.h"
#include "worldmap/map_building_save_controller.h"

namespace by::level_panels {
namespace {

// The first meadow with its shipped interface and configuration, from the data folder as it stands.
class LevelPanels : public ::testing::Test {
 public:
  // Call it through ASSERT_NO_FATAL_FAILURE: a failed ASSERT in here only leaves this method, and
  // the test would go on with null panels. Anything the run should find in the store has to be
  // written before it, and scene names the level that the stored progress leads to.
  void Begin(bool debugPanelAllowed = false, const std::string& scene = "Meadow_1") {
    Sdk::Reset();
    Game::ResetForTests();
    Sdk::Start(SdkSettings{});
    Game::Init();
    // Set after Init and before the level loads, so the level's panels start with the flag in
    // place. Begin never lowers it.
    if (debugPanelAllowed) Game::GameConfig().UseDebugPanel = true;  // what --debug-panel does
    Game::LevelsController().LoadNext();
    w.StepSeconds(3.5);
    ASSERT_EQ(World::Get().activeSceneName(), scene);
    ui = GameUIController::Instance();
    ASSERT_NE(ui, nullptr);
    // The true includes inactive objects; both panels are switched off when the level starts.
    settings = World::Get().FindObjectOfType<SettingsPanel>(true);
    debug = World::Get().FindObjectOfType<DebugPanel>(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(debug, nullptr);
  }
  void TearDown() override {
    Game::ResetForTests();
    Sdk::Reset();
  }
  // Another run of the game on the same data folder.
  void NewRun() {
    // Clears the world, the game and the Sdk but keeps the data folder, so the next Begin starts
    // from what this run stored there. The pointers to the interface and its panels are stale
    // until then.
    World::Reset();
    Game::ResetForTests();
    Sdk::Reset();
    w.data().Restart();
  }
  bool Tap(const std::string& button) {
    Vec2 at;
    // A button that is hidden or out of reach gives false and no time passes, so callers assert
    // the result.
    if (!screen::ButtonCenter(button, at)) return false;
    auto script = std::make_shared<ScriptedInput>();
    script->Tap(0, 1, at);
    Input::Get().Play(script);
    w.StepSeconds(0.7);  // the press, the fades and the knob's move
    return true;
  }
  // A finger on the middle of the object's rectangle.
  void TapOn(GameObject& go) {
    // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 200) and (300,
    // 260) give (200, 230). The object needs a RectTransform. Unlike Tap, this does not ask
    // whether a press can reach the place.
    Vec3 c[4];
    go.GetComponent<RectTransform>()->GetWorldCorners(c);
    auto script = std::make_shared<ScriptedInput>();
    script->Tap(0, 1, Vec2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2));
    Input::Get().Play(script);
    w.StepSeconds(0.2);
  }
  // Fingers held on the screen for a few frames, then lifted.
  void Touch(int fingers) {
    // All fingers go down before the first step, so the game sees them together: three fingers
    // stand at x 150, 300 and 450. They lift with the same ids, which leaves none held for the
    // next touch.
    for (int id = 1; id <= fingers; ++id) Input::Get().PushPointerDown(id, Vec2(150.0f * id, 500));
    w.Step(3);
    for (int id = 1; id <= fingers; ++id) Input::Get().PushPointerUp(id, Vec2(150.0f * id, 500));
    w.Step(2);
  }
  Vec2 Knob(const std::string& prefix) { return w.Find(prefix + "Knob")->GetComponent<RectTransform>()->anchoredPosition; }
  Vec2 Anchor(const std::string& name) {
    GameObject* go = nullptr;
    // Walks the objects itself, as an anchor is wanted whatever its state; returning false ends
    // the walk at the first match. The name must exist in the scene, since the result is used
    // without a check.
    World::Get().ForEachObject([&](GameObject& o) {
      if (o.name == name) go = &o;
      return go == nullptr;
    });
    return go->GetComponent<RectTransform>()->anchoredPosition;
  }
  // Each switch as the panel shows it: the knob on its anchor and the icon of that state, nothing between.
  void ExpectSwitch(const std::string& prefix, bool on) {
    SCOPED_TRACE(prefix + (on ? " on" : " off"));
    Vec2 knob = Knob(prefix), anchor = Anchor(prefix + (on ? "OnAnchor" : "OffAnchor"));
    EXPECT_NEAR(knob.x, anchor.x, 0.01f);
    EXPECT_NEAR(knob.y, anchor.y, 0.01f);
    // Find gives null for an icon that is switched off, so these two lines together demand exactly
    // one icon of the pair.
    EXPECT_EQ(w.Find(prefix + "On") != nullptr, on);
    EXPECT_EQ(w.Find(prefix + "Off") != nullptr, !on);
  }
  GameSettings& Switches() { return Game::PlayerData().GameSettings(); }

  test::TestWorld w;
  GameUIController* ui = nullptr;
  SettingsPanel* settings = nullptr;
  DebugPanel* debug = nullptr;
};

TEST_F(LevelPanels, TheSettingsButtonOpensAndClosesThePanelAndItsSwitchesFlipTheGameSettings) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  EXPECT_FALSE(settings->gameObject().activeSelf());
  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(settings->IsActive());
  ExpectSwitch("Music", true);
  ExpectSwitch("Effects", true);

  Audio::SetOutput(nullptr);
  // Forgets the sounds made by opening the panel, so the record read below starts with the first
  // switch tap.
  Audio::Silent().ClearRecord();
  ASSERT_TRUE(Tap("MusicSwitch"));
  EXPECT_FALSE(Switches().IsMusicEnabled());
  EXPECT_TRUE(Switches().IsSFXEnabled());
  ExpectSwitch("Music", false);
  ExpectSwitch("Effects", true);
  ASSERT_TRUE(Tap("MusicSwitch"));
  EXPECT_TRUE(Switches().IsMusicEnabled());
  ExpectSwitch("Music", true);
  // Off, then on: the two sounds in that order.
  std::vector<std::string> played;
  for (const auto& e : Audio::Silent().record())
    if (e.kind == AudioRecordEntry::Kind::Started && (e.clip == "Audio/PanelClose" || e.clip == "Audio/Click"))
      played.push_back(e.clip);
  EXPECT_EQ(played, (std::vector<std::string>{"Audio/PanelClose", "Audio/Click"}));

  ASSERT_TRUE(Tap("EffectsSwitch"));
  EXPECT_FALSE(Switches().IsSFXEnabled());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt(GameSettings::sfxEnabledPrefsValue, -1), 0);
  ExpectSwitch("Effects", false);

  ASSERT_TRUE(Tap("SettingsButton"));
  EXPECT_FALSE(settings->IsActive());
  EXPECT_FALSE(settings->gameObject().activeSelf()) << "faded out and switched off";
}

TEST_F(LevelPanels, SwitchesTurnedOffInThePanelStayOffInTheNextRuns) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("MusicSwitch"));
  ASSERT_TRUE(Tap("EffectsSwitch"));
  ASSERT_TRUE(PlayerPrefs::Save());  // as the program does when it quits

  // Runs the program itself on the same folder, which is why the store had to be saved first. Its
  // trace gives the mixer volumes, where -80 stands for a switch that is off.
  auto volumes = test::VolumesOfARun(w.data().path());
  ASSERT_TRUE(volumes.is_object()) << "no audio_volumes in the program's trace";
  EXPECT_FLOAT_EQ(volumes["MusicVolume"].get<float>(), -80);
  EXPECT_FLOAT_EQ(volumes["SfxVolume"].get<float>(), -80);

  // A third run, after the program's: the panel opens on the switches as they were left.
  NewRun();
  ASSERT_NO_FATAL_FAILURE(Begin());
  EXPECT_FALSE(Switches().IsMusicEnabled());
  EXPECT_FALSE(Switches().IsSFXEnabled());
  ASSERT_TRUE(Tap("SettingsButton"));
  ExpectSwitch("Music", false);
  ExpectSwitch("Effects", false);
}

TEST_F(LevelPanels, ThePrivacyButtonShowsOnlyWithAnAddressAndOpensIt) {
  for (std::string address : {"", "https://ads.example.org/privacy"}) {
    SCOPED_TRACE(address.empty() ? "no address" : address);
    ASSERT_NO_FATAL_FAILURE(Begin());
    auto* privacy = settings->GetComponentInChildren<PrivacyPolicyButton>(true);
    ASSERT_NE(privacy, nullptr);
    // Set before the panel opens, because opening is what decides whether the button shows.
    privacy->privacyPolicyUrl = address;
    ASSERT_TRUE(Tap("SettingsButton"));
    EXPECT_EQ(privacy->gameObject().activeSelf(), !address.empty());
    if (!address.empty()) {
      ASSERT_TRUE(Tap("PrivacyButton"));
      bool opened = false;
      for (const auto& e : Log::Entries()) opened = opened || e.message == "Open URL: " + address;
      EXPECT_TRUE(opened) << "headless runs log the address they would open";
    }
    NewRun();
  }
}

TEST_F(LevelPanels, TheQuestCardStepsAsideWhileAPanelTakesTheScreen) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  w.StepSeconds(2);  // the first quest's card slides in
  auto* quests = ui->QuestsPanel();
  ASSERT_NE(quests, nullptr);
  auto* card = quests->canvasGroup.get();
  ASSERT_FLOAT_EQ(card->alpha, 1);
  Vec2 questCard;
  // Shows that the card can be pressed to begin with; without this the failed lookup in the loop
  // would prove nothing.
  ASSERT_TRUE(screen::ButtonCenter("QuestCard", questCard));
  // The plus turns each lambda into a plain function pointer. Two lambdas have different types,
  // and the braced list needs a single one.
  for (auto open : {+[](LevelPanels& t) { ASSERT_TRUE(t.Tap("SettingsButton")); },
                    +[](LevelPanels&) { GameUIController::Instance()->ShowUpgradesPanel(); }}) {
    open(*this);
    w.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(card->alpha, 0);
    Vec2 gear;
    // Expected true in the first round, where the settings panel is open, and false in the second,
    // where the upgrades panel is.
    EXPECT_EQ(screen::ButtonCenter("SettingsButton", gear), settings->IsActive())
        << "the settings button closes its own panel and steps aside for the others";
    EXPECT_FALSE(screen::ButtonCenter("QuestCard", questCard)) << "no press reaches the hidden card";
    // Both panels are hidden whichever was opened, so each round ends with the card back and the
    // next starts from the same state.
    settings->Hide();
    ui->UpgradesPanel()->Hide();
    w.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(card->alpha, 1);
  }
}

TEST_F(LevelPanels, ThreeFingersOpenTheDebugPanelOnlyWhereTheConfigurationAllowsIt) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "as shipped");
    ASSERT_NO_FATAL_FAILURE(Begin(allowed));
    EXPECT_FALSE(debug->gameObject().activeSelf());
    Touch(2);
    EXPECT_FALSE(debug->gameObject().activeSelf()) << "two fingers are a pinch, not the panel";
    Touch(3);
    EXPECT_EQ(debug->gameObject().activeSelf(), allowed);
    NewRun();
  }
}

TEST_F(LevelPanels, TheDebugLevelListHoldsEveryLevelInOrderAndIsBuiltOnce) {
  ASSERT_NO_FATAL_FAILURE(Begin(true));
  Touch(3);
  ASSERT_TRUE(debug->gameObject().activeSelf());
  const auto& buttons = debug->levelButtons();
  const test::ShippedLevels& levels = test::Shipped();
  // An ASSERT, because the loop below indexes the buttons by the levels' count.
  ASSERT_EQ(static_cast<int>(buttons.size()), levels.Count()) << "the biomes' levels, the map's places, the endgame's";
  for (int i = 0; i < levels.Count(); ++i) {
    SCOPED_TRACE(levels.names[i]);
    EXPECT_EQ(buttons[i]->id(), i);
    // Ids count from 0 and labels from 1: the button with id 0 reads "1. Meadow_1".
    EXPECT_EQ(buttons[i]->levelText->text, std::to_string(i + 1) + ". " + levels.names[i]);
  }
  EXPECT_EQ(levels.names[levels.MapIndex()], "WorldMap");
  EXPECT_EQ(levels.names[levels.MapIndex() + 1], "Frost_1") << "the frost after the meadow's map";
  EXPECT_EQ(levels.names[levels.endgameIndex], "Endless_1");
  ASSERT_TRUE(Tap("DebugClose"));
  EXPECT_FALSE(debug->gameObject().activeSelf());
  Touch(3);
  EXPECT_EQ(static_cast<int>(debug->levelButtons().size()), levels.Count());
  // Counts the children in the scene as well as the list, so a second set of buttons under the
  // same parent would be noticed.
  EXPECT_EQ(debug->selectionParent->transform().childCount(), levels.Count()) << "built once";
}

TEST_F(LevelPanels, ALevelButtonPlaysThatLevelNext) {
  ASSERT_NO_FATAL_FAILURE(Begin(true));
  Touch(3);
  ASSERT_EQ(static_cast<int>(debug->levelButtons().size()), test::Shipped().Count());
  // Stores a value other than -1, so the -1 found after the tap can only have been written by the
  // level button.
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, test::Shipped().MapIndex());
  const std::vector<std::string>& names = test::Shipped().names;
  const int third = static_cast<int>(std::find(names.begin(), names.end(), "Meadow_3") - names.begin());
  // A name that is not found gives the end of the list, an index equal to the count, and stops the
  // test before it is used.
  ASSERT_LT(third, test::Shipped().Count());
  TapOn(debug->levelButtons()[third]->gameObject());
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), third);
  EXPECT_EQ(PlayerPrefs::GetInt(MapBuildingSaveController::kPrefsKey), -1) << "the map's newest reveal plays again";
  EXPECT_FALSE(debug->gameObject().activeSelf());
  w.StepSeconds(3.5);
  EXPECT_EQ(World::Get().activeSceneName(), "Meadow_3");
}

TEST_F(LevelPanels, FinishingFromTheDebugPanelFinishesTheLevel) {
  ASSERT_NO_FATAL_FAILURE(Begin(true));
  Touch(3);
  ASSERT_TRUE(Tap("DebugFinish"));
  EXPECT_EQ(InGameControllerBase::Find()->GameState(), GameState::Finished);
  EXPECT_FALSE(debug->gameObject().activeSelf());
  w.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ui->QuestsPanel()->canvasGroup->alpha, 0) << "the finish takes the screen from the quest card";
}

TEST_F(LevelPanels, ResetProgressForgetsEverythingEarnedAndStartsTheFirstLevel) {
  const std::string speedKey = "pgrdSpeed_lvsl";
  // All of this goes into the store before Begin, as an earlier run would have left it; the
  // endgame's index is why Begin expects Endless_1.
  PlayerPrefs::SetInt(PlayerData::CURRENT_LEVEL_INDEX, test::Shipped().endgameIndex);
  PlayerPrefs::SetInt(speedKey, 2);
  PlayerPrefs::SetString(MapBiomIncomeData::kPrefsKey, R"({"BiomDatas":[{"Name":"Meadow","ActiveBuildings":3,"LastGetTime":0}]})");
  PlayerPrefs::SetInt(GameSettings::musicEnabledPrefsValue, 0);
  PlayerPrefs::SetInt("PP_Intr", 1);
  PlayerPrefs::Save();
  // One save for each of three biomes, in slot 2; after the reset every slot below
  // AUTO_SAVE_MAX_COUNT is looked at.
  for (int biom : {0, 1, 2}) ASSERT_TRUE(SaveSlots::Write(SaveSlots::FileName(biom, 2), GameSaveData()));
  ASSERT_NO_FATAL_FAILURE(Begin(true, "Endless_1"));
  // Proves that the stored level was read, so the 0 after the reset is a real change. The money
  // added next does the same for the coins.
  ASSERT_EQ(Game::CharacterUpgradesController().GetUpgrade(UpgradeType::Speed)->Level(), 2);
  Game::PlayerMoneyController().AddMoney(500, "test", false);
  Touch(3);
  ASSERT_TRUE(Tap("DebugReset"));
  for (int biom : {0, 1, 2})
    for (int slot = 0; slot < SaveSlots::AUTO_SAVE_MAX_COUNT; ++slot)
      EXPECT_FALSE(DataFolder::Exists(SaveSlots::FileName(biom, slot))) << biom << " " << slot;
  // These checks read the running game's controllers, which must drop their values along with the
  // store.
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 0);
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 0);
  EXPECT_EQ(Game::CharacterUpgradesController().GetUpgrade(UpgradeType::Speed)->Level(), 0);
  EXPECT_TRUE(Switches().IsMusicEnabled()) << "the switches read the emptied store";
  EXPECT_EQ(Game::MapBiomIncomeData().Get("Meadow").ActiveBuildings, 0) << "and so does the map's income";
  w.StepSeconds(3.5);
  EXPECT_EQ(World::Get().activeSceneName(), "Meadow_1");
  for (auto& e : w.Errors()) ADD_FAILURE() << e;
  // What the next run will read.
  PlayerPrefs::Reset();
  // The store has just been read anew, so only what the reset saved counts. The defaults differ
  // from the expected values here and for the map's key below, so both must have been written; the
  // speed key may be 0 or absent.
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerData::CURRENT_LEVEL_INDEX, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(speedKey, 0), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("PP_Intr"));
  EXPECT_FALSE(PlayerPrefs::HasKey(GameSettings::musicEnabledPrefsValue));
  EXPECT_FALSE(PlayerPrefs::HasKey(MapBiomIncomeData::kPrefsKey)) << "the map's areas start anew";
  EXPECT_EQ(PlayerPrefs::GetInt(MapBuildingSaveController::kPrefsKey, 0), -1);
}

TEST_F(LevelPanels, GivingMoneyAddsTenThousandCoins) {
  ASSERT_NO_FATAL_FAILURE(Begin(true));
  Touch(3);
  // Taken just before the tap, so the check holds whatever sum the level starts with.
  int before = Game::PlayerMoneyController().MoneyCount();
  ASSERT_TRUE(Tap("DebugMoney"));
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), before + DebugPanel::kGivenMoney);
}

}  // namespace
}  // namespace by::level_panels
