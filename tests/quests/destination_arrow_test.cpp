// The guiding arrow on the ground: where it stands and points, how it grows while pointing up the screen,
// when it hides and shows again; and, on the shipped first level, which quests the remote arrow data lets
// it serve.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game.h"
#include "core/levels_controller.h"
#include "harness/expect_vec.h"
#include "harness/test_world.h"
#include "platform/sdk/sdk.h"
#include "quests/base_quest_config.h"
#include "quests/destination_arrow.h"
#include "quests/destination_arrow_remote_data_controller.h"
#include "quests/quest_generation_data.h"
#include "quests/quests_controller.h"

namespace by {
namespace {

// Drives the arrow in three settings: a small hand-written scene where tests aim it directly, the
// shipped first level where the quests controller aims it, and a table of remote documents that
// checks parsing alone. In the small scene a test places the target, calls SetTarget or SetQuest,
// and steps time past the turn and fade before reading the result. The shipped level and the table
// go through the global Sdk and Game state, which has to be reset and given its remote
// configuration before the game initializes.
constexpr Vec3 kPlayer{2, 0, 3};

// A quest that leads to one object of the scene, for the arrow's re-aim.
struct LeadingConfig : BaseQuestConfig {
  // Generates nothing: tests build the quest themselves, and the config exists because the base
  // quest needs one.
  bool AbleGenerateQuest(const QuestGenerationData&) const override { return false; }
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData&) const override { return {}; }
};

// Holds a plain pointer to a target it does not own, so the target must outlive its use. Listening
// does nothing, so the quest does not complete by itself while the arrow is being tested.
struct LeadingQuest : BaseQuest {
  explicit LeadingQuest(Transform* to) : BaseQuest(std::make_shared<LeadingConfig>(), QuestGenerationData{}), to_(to) {}
  const char* KindName() const override { return "LeadingQuest"; }
  std::string QuestName() const override { return "lead"; }
  std::string GetDescription() const override { return "lead"; }
  Transform* GetQuestTarget() const override { return to_; }
  void StartListen() override {}
  void StopListen() override {}
  Transform* to_;
};

// The character, a target and an arrow with a sprite that starts transparent, as the shipped one.
DestinationArrow* LoadArrowScene(test::TestWorld& w) {
  // The player's position must stay equal to kPlayer, from which the expected positions are worked
  // out. The target has none here because each test places it.
  w.LoadSceneText(R"({"objects": [
    {"name": "Player", "position": [2, 0, 3], "components": [{"type": "UserUnit"}]},
    {"name": "Target"},
    {"name": "Arrow", "components": [{"type": "DestinationArrow", "selfSprite": "Sprite", "unit": "Player"}],
     "children": [{"name": "Sprite", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 1, 1, 0]}]}]}]})");
  // The true argument lets the search find objects that are switched off, as the arrow is right
  // after loading.
  return World::Get().FindObjectOfType<DestinationArrow>(true);
}

// Every test gets its own world and arrow. Target and Player look their object up by name at each
// call and dereference it at once, so they must not be called after that object is destroyed.
struct ArrowTest : ::testing::Test {
  test::TestWorld w;
  DestinationArrow* arrow = nullptr;

  void SetUp() override {
    arrow = LoadArrowScene(w);
    ASSERT_NE(arrow, nullptr);
  }
  Transform& Target() { return w.Find("Target")->transform(); }
  Transform& Player() { return w.Find("Player")->transform(); }
  bool Active() const { return arrow->gameObject().activeSelf(); }
};

TEST_F(ArrowTest, SwitchesItselfOffUntilGivenSomewhereToPoint) {
  EXPECT_FALSE(Active());
  EXPECT_EQ(arrow->ActiveQuest(), nullptr);
  Target().SetPosition(kPlayer + Vec3(0, 0, 5));
  arrow->SetTarget(&Target());
  // Giving a target switches the object on immediately, without a frame in between.
  EXPECT_TRUE(Active());
}

// Where the target lies from the character: the arrow stands at the character's feet, turns to the
// target's direction on the ground, is 1 + 0.3 x (30 - angle) / 30 times its size within 30 degrees of
// straight up the screen, and hides within a unit of the target (hidden, it no longer turns).
TEST(Arrow, PointsAlongTheGroundGrowsUpTheScreenAndHidesAtTheTarget) {
  // Sine and cosine of the angle give a direction on the ground of length 1, with x to the right
  // and z up the screen. They serve both as offsets, once multiplied by a distance, and as
  // expected directions.
  const float s15 = std::sin(glm::radians(15.0f)), c15 = std::cos(glm::radians(15.0f));
  const float s30 = std::sin(glm::radians(30.0f)), c30 = std::cos(glm::radians(30.0f));
  struct Case {
    const char* name;
    // Height does not affect the direction: 4 up and 3 ahead still points along z at full size.
    // The reach includes its limit: exactly 1 unit hides the arrow, 1.1 does not.
    Vec3 offset;   // target - character
    Vec3 forward;  // where the arrow points once it has turned, when shown
    // Worked from the formula above: 0 degrees gives 1.3, 15 degrees on either side gives 1 + 0.3
    // x 15 / 30 = 1.15, and from 30 degrees outwards it stays at 1.
    float scale;
    bool shown;
  } cases[] = {
      {"straight up the screen", {0, 0, 5}, {0, 0, 1}, 1.3f, true},
      {"15 degrees right", {5 * s15, 0, 5 * c15}, {s15, 0, c15}, 1.15f, true},
      {"15 degrees left", {-5 * s15, 0, 5 * c15}, {-s15, 0, c15}, 1.15f, true},
      {"30 degrees right", {8 * s30, 0, 8 * c30}, {s30, 0, c30}, 1, true},
      {"to the right", {6, 0, 0}, {1, 0, 0}, 1, true},
      {"behind, a little left", {-0.5f, 0, -5}, glm::normalize(Vec3(-0.1f, 0, -1)), 1, true},
      {"higher up and ahead", {0, 4, 3}, {0, 0, 1}, 1.3f, true},
      {"just beyond reach", {0, 0, 1.1f}, {0, 0, 1}, 1.3f, true},
      {"one unit away", {1, 0, 0}, {}, 0, false},
      {"close, above the feet", {0.6f, 0.5f, -0.5f}, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row, so that no turn or fade carries over from the row before.
    test::TestWorld w;
    DestinationArrow* arrow = LoadArrowScene(w);
    ASSERT_NE(arrow, nullptr);
    Transform& target = w.Find("Target")->transform();
    target.SetPosition(kPlayer + c.offset);
    arrow->SetTarget(&target);
    // Long enough for the smooth turn to settle within the tolerance and for the fade to end.
    w.StepSeconds(6);
    // The arrow stays at the character's feet even when it is hidden, so this is checked for every
    // row.
    test::ExpectNear(arrow->transform().position(), kPlayer + arrow->groundOffset);
    EXPECT_EQ(arrow->IsShowed(), c.shown);
    EXPECT_FLOAT_EQ(arrow->Alpha(), c.shown ? 1.0f : 0.0f);
    // Hidden rows carry no meaningful direction or scale, so the rest is skipped.
    if (!c.shown) continue;
    test::ExpectNear(arrow->transform().forward(), c.forward, 2e-3f);
    EXPECT_NEAR(arrow->transform().localScale().x, c.scale, 2e-3f);
  }
}

TEST_F(ArrowTest, TurnsSmoothlyRatherThanSnapping) {
  Target().SetPosition(kPlayer + Vec3(5, 0, 0));
  arrow->SetTarget(&Target());
  w.Step();
  // Measured from z towards x, so the target at the right stands for 90 degrees. One frame must
  // cover some of that, but less than 10.
  float degrees = glm::degrees(std::atan2(arrow->transform().forward().x, arrow->transform().forward().z));
  EXPECT_GT(degrees, 0.5f);
  EXPECT_LT(degrees, 10);
}

// From the target being set, alpha is still 0 at 0.45 s, partial at 0.75 s and full at 1.15 s.
// Other tests wait 1.2 s for this reason.
TEST_F(ArrowTest, FadesInHalfASecondAfterATargetAndOutWhenThereIsNone) {
  Target().SetPosition(kPlayer + Vec3(0, 0, 5));
  arrow->SetTarget(&Target());
  w.StepSeconds(0.45);
  EXPECT_EQ(arrow->Alpha(), 0) << "the fade waits half a second";
  w.StepSeconds(0.3);
  EXPECT_GT(arrow->Alpha(), 0);
  EXPECT_LT(arrow->Alpha(), 1);
  w.StepSeconds(0.4);
  EXPECT_EQ(arrow->Alpha(), 1);

  arrow->SetTarget(nullptr);
  // The shown state changes at once, while alpha needs time to fall to 0.
  EXPECT_FALSE(arrow->IsShowed());
  w.StepSeconds(0.6);
  EXPECT_EQ(arrow->Alpha(), 0);

  // A target that goes away (a zone mined out) hides it too.
  arrow->SetTarget(&Target());
  w.StepSeconds(1.2);
  ASSERT_EQ(arrow->Alpha(), 1);
  // Nobody tells the arrow that its target is gone; it has to notice while the world steps.
  // Target() cannot be used from here on.
  World::Get().Destroy(w.Find("Target"));
  w.StepSeconds(0.6);
  EXPECT_FALSE(arrow->IsShowed());
  EXPECT_EQ(arrow->Alpha(), 0);
}

TEST_F(ArrowTest, ReachingTheTargetHidesItAndTheQuestsReAimShowsItAgainAfterWalkingAway) {
  Target().SetPosition(kPlayer + Vec3(0, 0, 6));
  // The arrow is given a pointer to this local quest, so it must let go of it before the test
  // ends, which the Deactivate call below does.
  LeadingQuest quest(&Target());
  arrow->SetQuest(&quest);
  EXPECT_EQ(arrow->Target(), &Target());
  w.StepSeconds(1.2);
  ASSERT_EQ(arrow->Alpha(), 1);

  // 0.3 units from the target is inside the reach of 1 unit, so the arrow hides.
  Player().SetPosition(Target().position() + Vec3(0.3f, 0, 0));
  w.StepSeconds(0.6);
  EXPECT_FALSE(arrow->IsShowed());
  EXPECT_EQ(arrow->Alpha(), 0);
  // Walking away: hidden until the quest aims it again, at most autoDelay later.
  Player().SetPosition(kPlayer);
  // Distance alone does not bring it back: the player is 6 units away again and the arrow stays
  // hidden.
  w.StepSeconds(0.2);
  EXPECT_FALSE(arrow->IsShowed());
  // Allows up to autoDelay for the next aim, then the half-second wait and the fade.
  w.StepSeconds(arrow->autoDelay + 1.1);
  EXPECT_TRUE(arrow->IsShowed());
  EXPECT_EQ(arrow->Alpha(), 1);
  test::ExpectNear(arrow->transform().position(), kPlayer + arrow->groundOffset);

  // Unlike reaching the target, this switches the object off and drops the quest, so no later aim
  // can show it.
  arrow->Deactivate();
  EXPECT_FALSE(Active());
  EXPECT_EQ(arrow->ActiveQuest(), nullptr);
}

TEST_F(ArrowTest, PointTargetsAreAimedAtThroughASpareObject) {
  // A bare point has no transform to follow, so the arrow supplies an object of its own and
  // reports it as the target.
  arrow->SetTarget(kPlayer + Vec3(-4, 0, 0));
  ASSERT_NE(arrow->Target(), nullptr);
  EXPECT_NE(arrow->Target(), &Target());
  w.StepSeconds(6);
  test::ExpectNear(arrow->transform().forward(), Vec3(-1, 0, 0), 2e-3f);
  test::ExpectNear(arrow->Target()->position(), kPlayer + Vec3(-4, 0, 0));
}

TEST_F(ArrowTest, ForcefullyHiddenItIgnoresTargetsUntilAForcedShowGrowsItBackIn) {
  Target().SetPosition(kPlayer + Vec3(0, 0, 5));
  arrow->SetTarget(&Target());
  w.StepSeconds(1.2);
  arrow->ForcefullyHide();
  // There is no fade here: alpha is 0 in the same frame.
  EXPECT_EQ(arrow->Alpha(), 0);
  arrow->SetTarget(&Target());
  // Well past the time a normal show takes, so the new target was really ignored.
  w.StepSeconds(2);
  EXPECT_EQ(arrow->Alpha(), 0);
  EXPECT_FALSE(arrow->IsShowed());

  arrow->Show(true);
  EXPECT_FALSE(arrow->IsHiddenForcefully());
  Transform& sprite = arrow->selfSprite->transform();
  // The sprite shrinks to 0 as soon as the forced show begins, then grows after its wait.
  EXPECT_EQ(sprite.localScale().x, 0);
  w.StepSeconds(0.35);
  EXPECT_EQ(sprite.localScale().x, 0) << "the sprite waits 0.4 s before it grows";
  w.StepSeconds(0.75);
  // The growth up the screen is applied to the arrow's own transform, so the sprite ends at 1 even
  // though the target is straight ahead.
  EXPECT_FLOAT_EQ(sprite.localScale().x, 1);
  EXPECT_EQ(arrow->Alpha(), 1);
}

// The shipped first level, started as the game starts, with the remote configuration given and without
// the first tutorial, which holds the quests back for its own steps.
struct ShippedArrow : ::testing::Test {
  test::TestWorld w;
  // The order matters: old state is cleared, the Sdk starts and gets its configuration, and only
  // then does the game initialize and load the level. A failed assertion returns from here only,
  // not from the test.
  void StartWith(const nlohmann::json& remote) {
    Sdk::Reset();
    Game::ResetForTests();
    Sdk::Start(SdkSettings{});
    nlohmann::json config = remote;
    // Written after the copy, so it replaces whatever value the caller gave for this key.
    config["useFirstTutorial"] = 0;
    Sdk::SetRemoteConfig(config);
    Game::Init();
    Game::OnNuvoroInitialized();
    Game::LevelsController().LoadNext();
    w.StepSeconds(3.5);
    // The remote entries choose by level name, so the tests mean nothing on another level.
    ASSERT_EQ(World::Get().activeSceneName(), "Meadow_1");
    controller = World::Get().FindObjectOfType<QuestsController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->Initialized());
    ASSERT_NE(controller->arrow.get(), nullptr) << "the level's quests have no arrow";
  }
  // Game and Sdk state is global, so it is cleared here in the reverse order of starting.
  void TearDown() override {
    Game::ResetForTests();
    Sdk::Reset();
  }
  // Completes the active quest and lets the quests panel pay it and move on.
  void CompleteActive() {
    BaseQuest* done = controller->ActiveQuest();
    ASSERT_NE(done, nullptr);
    done->FinishImmideatelly();
    // Waits for the panel instead of moving the controller by hand, and stops at the first frame
    // with another active quest. The limit of 600 frames keeps a stuck panel from hanging the
    // test.
    for (int frame = 0; frame < 600 && controller->ActiveQuest() == done; ++frame) w.Step();
    ASSERT_NE(controller->ActiveQuest(), done) << "the panel never moved on";
  }
  QuestsController* controller = nullptr;
};

TEST_F(ShippedArrow, WithoutRemoteArrowDataItIsNeverShown) {
  StartWith(nlohmann::json::object());
  for (int quest = 0; quest < 3; ++quest) {
    // Longer than the fade needs, so an arrow that had been switched on would be visible by now.
    w.StepSeconds(3);
    EXPECT_EQ(controller->arrow->ActiveQuest(), nullptr) << "quest " << quest;
    EXPECT_EQ(controller->arrow->Alpha(), 0) << "quest " << quest;
    CompleteActive();
  }
}

TEST_F(ShippedArrow, ServesTheQuestsUpToToQuestOfItsLevel) {
  // Entries for other levels are passed over; the first for this level counts.
  StartWith({{"arrowData",
              R"({"arrowType": 1, "questsInfo": [{"levelName": "Meadow_2", "toQuest": 99},
                  {"levelName": "Meadow_1", "toQuest": 3}, {"levelName": "Meadow_1", "toQuest": 99}]})"}});
  // The limit is inclusive and counts from 0: toQuest 3 serves quests 0 to 3, and quest 4 is the
  // first without the arrow. Were the later entry with 99 used, quest 4 would still be served.
  DestinationArrow& arrow = *controller->arrow;
  for (int index = 0; index <= 4; ++index) {
    SCOPED_TRACE("quest " + std::to_string(index));
    ASSERT_EQ(controller->GetActiveQuestIndex(), index);
    if (index <= 3) {
      EXPECT_TRUE(arrow.gameObject().activeSelf());
      // The arrow must hold the very quest that is active, so it has to be aimed again after each
      // completion.
      EXPECT_EQ(arrow.ActiveQuest(), controller->ActiveQuest());
      Transform* target = controller->ActiveQuest()->GetQuestTarget();
      EXPECT_EQ(arrow.Target(), target);
    } else {
      EXPECT_FALSE(arrow.gameObject().activeSelf());
      EXPECT_EQ(arrow.ActiveQuest(), nullptr);
    }
    if (index < 4) CompleteActive();
  }
  // The message is built only when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST(ArrowRemoteData, ReadsTheDocumentAndKeepsItsDefaultsOtherwise) {
  struct Case {
    const char* name;
    nlohmann::json remote;
    size_t entries;
    // An entry without toQuest gets 99. A toQuest of the wrong kind discards the whole document,
    // leaving 0 entries and a logged error, while absent, empty or null data gives 0 entries
    // silently.
    int firstToQuest;
    bool logged;
  } cases[] = {
      {"no field", nlohmann::json::object(), 0, 0, false},
      {"empty text", {{"arrowData", ""}}, 0, 0, false},
      {"null document", {{"arrowData", "null"}}, 0, 0, false},
      {"missing toQuest", {{"arrowData", R"({"questsInfo": [{"levelName": "Meadow_1"}]})"}}, 1, 99, false},
      {"two entries", {{"arrowData", R"({"questsInfo": [{"levelName": "A", "toQuest": 2}, {"levelName": "B"}]})"}}, 2, 2,
       false},
      {"broken text", {{"arrowData", R"({"questsInfo": [)"}}, 0, 0, true},
      {"toQuest of the wrong kind", {{"arrowData", R"({"questsInfo": [{"levelName": "A", "toQuest": "x"}]})"}}, 0, 0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld w;
    Sdk::Reset();
    Game::ResetForTests();
    Sdk::Start(SdkSettings{});
    // The document must be in place before the game initializes, because the data is read straight
    // after that without stepping the world.
    Sdk::SetRemoteConfig(c.remote);
    Game::Init();
    Game::OnNuvoroInitialized();
    const DestinationArrowRemoteData& data = Game::DestinationArrowRemoteDataController().Data();
    ASSERT_EQ(data.questsInfo.size(), c.entries);
    // Without entries there is no first one to read.
    if (c.entries > 0) {
      EXPECT_EQ(data.questsInfo[0].toQuest, c.firstToQuest);
    }
    bool logged = false;
    for (const std::string& e : w.Errors()) {
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix and leaves the rest of the message free.
      logged |= e.rfind("DestinationArrowRemoteDataController: arrowData parse error", 0) == 0;
    }
    EXPECT_EQ(logged, c.logged);
    // No fixture cleans up here, so each row resets the global state itself.
    Game::ResetForTests();
    Sdk::Reset();
  }
}

}  // namespace
}  // namespace by
