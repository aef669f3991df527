// The quests controller in a level: one quest active at a time, buildings locked until their chain, the
// main building taking only the kinds the quests have reached, each kind's progress, stored progress.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/in_game_controller.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "quest_kit.h"
#include "quests/quest_kinds.h"
#include "quests/quests_controller.h"
#include "quests/quests_save_load_controller.h"
#include "things/back_pack_controller.h"

namespace by::test {
namespace {

// Loads tiny levels through the QuestTest fixture, waits for the quests to be built, then moves
// them on either by finishing them directly or by giving the player things and stepping the world.
// WaitForQuests has to follow Load, because the quests appear only some frames after loading.
// Stored progress, stored rewards and the remote configuration outlive a single Load, so tests
// that depend on them set them beforehand. The sawmill here costs 4 logs and turns 1 log into 1
// plank, which fixes the quest amounts expected below.
const FactoryFixture kSmallSawmill{"Sawmill", {{"Logs", 4}}, {{"Logs", 1}}, {{"Planks", 1}}};

// Stone first, then planks from a sawmill.
QuestLevel TwoStages() {
  // Each stage asks for the whole amount (share 1.0) of one kind, so the level yields two chains.
  // The first holds just the quest to put 3 stones; the second begins with collecting the 4 logs
  // the sawmill costs.
  return {{{"Stone", 3}, {"Planks", 2}}, {Stage{{{"Stone", 1.0f}}}, Stage{{{"Planks", 1.0f}}}}, {kSmallSawmill}, ""};
}

// Completes the active quest and pays it, as the panel does.
void PassActive(QuestsController& c) {
  // A failed assertion here returns from this helper only; the calling test carries on.
  BaseQuest* q = c.ActiveQuest();
  ASSERT_NE(q, nullptr);
  // Keep this order: the quest is completed, then marked as paid, and only then does the
  // controller move on.
  q->FinishImmideatelly();
  q->MarkAsRewardTaken(true);
  c.GoToNextQuest();
}

TEST_F(QuestTest, StartsOnTheFirstQuestAfterItsFrameWaits) {
  Load(TwoStages());
  // Two frames are too few for the controller to be initialized, which is why the tests wait
  // before they touch quests.
  w.Step(2);
  EXPECT_FALSE(Controller()->Initialized());
  WaitForQuests();
  QuestsController& c = *Controller();
  EXPECT_EQ(c.QuestChains().size(), 2u);
  // In the texts expected here, quests of the first chain end in g1 and those of the second in g2.
  EXPECT_EQ(Describe(*c.ActiveQuest()), "Put Stone 3 g1");
  EXPECT_TRUE(c.ActiveQuest()->IsActive());
  EXPECT_EQ(c.GetActiveQuestIndex(), 0);
  EXPECT_FALSE(c.AllQuestsDone());
}

TEST_F(QuestTest, LockedBuildingRefusesThingsUntilItsChainComes) {
  Load(TwoStages());
  WaitForQuests();
  QuestsController& c = *Controller();
  auto* sawmill = w.Find("Sawmill")->GetComponent<Building>();
  auto* site = w.Find("SawmillSite")->GetComponent<ThingsPattern>();
  EXPECT_TRUE(sawmill->IsLocked());
  // A carrier with logs in the site's trigger hands nothing over.
  Give("Logs", 4);
  w.Find("Player")->transform().SetPosition(w.Find("Sawmill")->transform().position());
  w.StepSeconds(2);
  // The site still lacks its 4 logs and the pack still holds 4, so nothing was moved or lost.
  EXPECT_EQ(site->NodesOf(Kind("Logs").get())->FreeCount, 4);
  EXPECT_EQ(Pack()->CountOfThings(Kind("Logs").get()), 4);

  PassActive(c);  // the stone chain is done: the sawmill's chain is active
  EXPECT_EQ(c.CurrentChainId(), 1);
  EXPECT_FALSE(sawmill->IsLocked());
  // The player has not moved since the refusal: standing in the trigger is enough once the lock is
  // gone, and the carried logs bring the free count from 4 to 0.
  w.StepSeconds(3);
  EXPECT_EQ(site->NodesOf(Kind("Logs").get())->FreeCount, 0);
}

// Each stage gives one chain here, so ByChain and ByStage agree: locked during the first, open in
// the second. WithoutLock is open from the start.
TEST_F(QuestTest, LockModesCompareChainsOrStages) {
  struct ModeCase {
    const char* mode;
    bool lockedAtStart;
  };
  for (ModeCase m : {ModeCase{"ByChain", true}, ModeCase{"ByStage", true}, ModeCase{"WithoutLock", false}}) {
    // The test framework runs SetUp before this body and TearDown after it as well, so both must
    // bear the extra calls made by hand for each mode.
    SetUp();
    // The mode is set before the game initializes and the level loads, so the buildings start
    // under it.
    Sdk::SetRemoteConfig({{"questsBuildingsLockMode", m.mode}});
    Game::OnNuvoroInitialized();
    Load(TwoStages());
    WaitForQuests();
    EXPECT_EQ(w.Find("Sawmill")->GetComponent<Building>()->IsLocked(), m.lockedAtStart) << m.mode;
    PassActive(*Controller());
    EXPECT_FALSE(w.Find("Sawmill")->GetComponent<Building>()->IsLocked()) << m.mode;
    // Puts an empty configuration back, so the last mode is not left in place.
    Sdk::SetRemoteConfig(nlohmann::json::object());
    TearDown();
  }
}

TEST_F(QuestTest, MainBuildingTakesOnlyTheKindsOfTheActiveStage) {
  Load(TwoStages());
  WaitForQuests();
  QuestsController& c = *Controller();
  auto* main = w.Find("MainPattern")->GetComponent<ThingsPattern>();
  // The set is optional, so its presence is checked before it is dereferenced.
  ASSERT_TRUE(main->AllowToGrabThings);
  EXPECT_EQ(*main->AllowToGrabThings, (ThingConfigSet{Kind("Stone").get()}));
  Give("Planks", 2);
  Give("Stone", 1);
  w.Find("Player")->transform().SetPosition(w.Find("MainPattern")->transform().position());
  w.StepSeconds(3);
  EXPECT_EQ(Pack()->CountOfThings(Kind("Planks").get()), 2);  // refused
  EXPECT_EQ(Pack()->CountOfThings(Kind("Stone").get()), 0);   // taken
  // One stone delivered out of the 3 asked for, so the quest stays open at 1.
  EXPECT_EQ(c.ActiveQuest()->CurrentValue(), 1);
  // The next active quest is about logs, yet planks become acceptable at once: the allowed kinds
  // follow the stage reached, not the kind the active quest names.
  PassActive(c);
  ASSERT_TRUE(main->AllowToGrabThings);
  EXPECT_EQ(main->AllowToGrabThings->count(Kind("Planks").get()), 1u);
  EXPECT_EQ(main->AllowToGrabThings->count(Kind("Stone").get()), 1u);  // earlier quests' kinds stay
  // Again the player just stands there; the 2 planks refused before are now taken from the pack.
  w.StepSeconds(3);
  EXPECT_EQ(Pack()->CountOfThings(Kind("Planks").get()), 0);
}

TEST_F(QuestTest, NoQuestsMeansAllDoneAndEverythingAccepted) {
  // A null initialQuestConfig leaves the generator without a quest to start from, so the level has
  // no chains to work through.
  Load({{{"Stone", 3}}, {Stage{{{"Stone", 1.0f}}}}, {}, R"({"questsGenerator": {"initialQuestConfig": null}})"});
  WaitForQuests();
  EXPECT_TRUE(Controller()->AllQuestsDone());
  // An absent set means no restriction, which is different from a set that lists kinds.
  EXPECT_FALSE(w.Find("MainPattern")->GetComponent<ThingsPattern>()->AllowToGrabThings);
}

// Each kind's progress while it is active, and its completion.
TEST_F(QuestTest, EachKindFollowsItsOwnProgress) {
  Load({{{"Planks", 2}, {"Logs", 3}}, {Stage{{{"Planks", 1.0f}}}, Stage{{{"Logs", 1.0f}}}}, {kSmallSawmill}, ""});
  WaitForQuests();
  QuestsController& c = *Controller();
  struct Step {
    const char* quest;
    std::function<void()> act;
    int value;
    bool completed;
  };
  // Stands the player at the object long enough to hand things over, then moves away and runs a
  // frame, so that what a later step gives is not handed over at the same spot.
  auto place = [&](const char* object) {
    w.Find("Player")->transform().SetPosition(w.Find(object)->transform().position());
    w.StepSeconds(3);
    w.Find("Player")->transform().SetPosition(Vec3(0, 0, -30));
    w.Step();
  };
  // The steps share one backpack and depend on their order. The first empties the pack at 3 of 4;
  // the second adds 1 log, completing the quest at 4 and leaving that log in the pack. The build
  // step therefore gives only 3 more to reach the 4 the sawmill costs. The later 2 logs match 2
  // planks at 1 log each.
  std::vector<Step> steps = {
      // Things added count; things dropped out of the backpack do not lower the value.
      {"Collect Logs 4 g1", [&] { Give("Logs", 3); Pack()->DestroyAll(); }, 3, false},
      {"Collect Logs 4 g1", [&] { Give("Logs", 1); }, 4, true},
      // The building's site filling completes the build quest.
      {"Build Sawmill g1", [&] { Give("Logs", 3); place("Sawmill"); }, 1, true},
      {"Collect Logs 2 g1", [&] { Give("Logs", 2); }, 2, true},
      {"Collect Planks 2 g1", [&] { Give("Planks", 2); }, 2, true},
      {"Put Planks 2 g1", [&] { place("MainPattern"); }, 2, true},
      // The main building counts what it holds of the kind.
      {"Put Logs 3 g2", [&] { Give("Logs", 3); place("MainPattern"); }, 3, true},
  };
  for (const Step& s : steps) {
    // Moves on only after a finished quest, so the first two steps work on the same one.
    if (c.ActiveQuest()->IsRewardTaken || c.ActiveQuest()->IsCompleted()) PassActive(c);
    BaseQuest* q = c.ActiveQuest();
    ASSERT_NE(q, nullptr);
    // Stops at the first unexpected quest, since the following steps would act on the wrong one.
    ASSERT_EQ(Describe(*q), s.quest);
    s.act();
    EXPECT_EQ(q->CurrentValue(), s.value) << s.quest;
    EXPECT_EQ(q->IsCompleted(), s.completed) << s.quest;
  }
}

TEST_F(QuestTest, ValuesOfRewardedQuestsAreFrozenAndCompletionIsRaisedOnce) {
  Load(TwoStages());
  WaitForQuests();
  BaseQuest& q = *Controller()->ActiveQuest();
  int completed = 0;
  q.OnCompleted.Subscribe([&](BaseQuest&) { ++completed; });
  // The quest asks for 3, so 5 completes it. The value is not capped: the following 6 is kept, but
  // completion is not raised again.
  q.SetCurrentValue(5);
  q.SetCurrentValue(6);
  EXPECT_EQ(completed, 1);
  // Completion alone ends the active state, before the reward is taken.
  EXPECT_FALSE(q.IsActive());
  q.MarkAsRewardTaken(false);
  int changes = 0;
  // Subscribed after the earlier changes, so the count covers only what happens once the reward is
  // taken.
  q.OnChangeCurrentValue.Subscribe([&](BaseQuest&) { ++changes; });
  q.SetCurrentValue(1);
  EXPECT_EQ(q.CurrentValue(), 6);
  EXPECT_EQ(changes, 0);
}

TEST_F(QuestTest, ParentCompletingFirstPaysForItsOpenPrerequisites) {
  // A stored reward is used instead of a computed one, which gives every quest a known 10.
  PlayerPrefs::SetInt("rewWaTest", 10);
  Load({{{"Planks", 2}}, {Stage{{{"Planks", 1.0f}}}}, {kSmallSawmill}, ""});
  WaitForQuests();
  QuestsController& c = *Controller();
  const auto& quests = c.QuestChains()[0]->Quests;  // collect logs 4, build, collect logs 2, collect planks 2, put
  ASSERT_EQ(quests.size(), 5u);
  int each = quests[0]->CompletionReward;
  ASSERT_EQ(each, 10);
  BaseQuest& put = *quests[4];
  // Five quests at 10 each, less the active one: the parent's own 10 plus 3 x 10 from open
  // prerequisites makes 40.
  put.FinishImmideatelly();  // the main building filled before its prerequisites were done
  // Its own reward, the collect of planks and the build (with the collect of logs below it), but not the
  // active quest.
  EXPECT_EQ(put.CompletionReward, 4 * each);
  // A prerequisite paid through its parent is marked as rewarded, so its reward is not left to be
  // taken again.
  EXPECT_TRUE(quests[1]->IsRewardTaken);
  EXPECT_FALSE(quests[0]->IsRewardTaken);  // the active quest keeps its own
}

TEST_F(QuestTest, PerQuestRewardIsStoredOnceAndReadAfterwards) {
  Load(TwoStages());
  WaitForQuests();
  EXPECT_EQ(Controller()->ActiveQuest()->CompletionReward, 0);  // no current level in tests: no total
  EXPECT_TRUE(PlayerPrefs::HasKey("rewWaTest"));
  // The first load stored 0. Replacing it with 9 shows that the second load reads the key, as
  // computing again would give 0.
  PlayerPrefs::SetInt("rewWaTest", 9);
  Load(TwoStages());
  WaitForQuests();
  ForEachQuest(Controller()->QuestChains(), [](BaseQuest& q) { EXPECT_EQ(q.CompletionReward, 9); });
}

TEST_F(QuestTest, ProgressComesBackAfterARestart) {
  Load(TwoStages());
  WaitForQuests();
  QuestsController& c = *Controller();
  PassActive(c);  // put stone: rewarded
  // Brings the active quest to 3 of 4, so the record is written with one quest rewarded and the
  // next partly done.
  Give("Logs", 3);
  ASSERT_EQ(Describe(*c.ActiveQuest()), "Collect Logs 4 g2");
  w.Step();
  auto* level = World::Get().FindObjectOfType<InGameController>();
  ASSERT_EQ(level->GameState(), GameState::InGame);
  w.StepSeconds(4);  // the save loop writes
  std::string stored = PlayerPrefs::GetString("PP_qsaTest");
  ASSERT_FALSE(stored.empty());

  // Loading again with the stored values kept stands for the restart.
  Load(TwoStages());
  // Empties the pack before the quests start, so things in it cannot count as progress.
  Pack()->DestroyAll();
  WaitForQuests();
  QuestsController& again = *Controller();
  EXPECT_EQ(again.CurrentChainId(), 1);
  EXPECT_TRUE(again.QuestChains()[0]->Quests[0]->IsRewardTaken);
  BaseQuest* active = again.ActiveQuest();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(Describe(*active), "Collect Logs 4 g2");
}

// Values are cut to 16 bits: 70000 - 65536 = 4464, while the reward flag is kept apart from the
// value.
TEST_F(QuestTest, RecordCodecKeepsTheLow16BitsAndChecksItsLength) {
  std::vector<QuestsSaveLoadController::QuestSaveData> in = {{true, 70000}, {false, 3}, {false, 0}};
  std::string text = QuestsSaveLoadController::Encode(in);
  std::vector<QuestsSaveLoadController::QuestSaveData> out;
  ASSERT_TRUE(QuestsSaveLoadController::Decode(text, out));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].CurrentValue, 4464);
  EXPECT_TRUE(out[0].IsRewardTaken);
  EXPECT_EQ(out[1].CurrentValue, 3);
  // Base64 writes 4 characters for each started group of 3 bytes: 11 bytes make 4 groups, so 16
  // characters.
  EXPECT_EQ(text.size(), 16u);  // 11 bytes
  // Text outside the alphabet, empty text and decoded data of the wrong length are refused through
  // the return value.
  for (std::string broken : {"!!!", "", "AQ==", "BQAKAAE="}) EXPECT_FALSE(QuestsSaveLoadController::Decode(broken, out)) << broken;
}

TEST_F(QuestTest, BrokenOrMismatchedProgressIsLoggedOnceAndTheLevelStartsAfresh) {
  // The second text decodes well but holds one record, while this level has two chains and so more
  // than one quest.
  for (std::string stored : {std::string("not base64 at all"), QuestsSaveLoadController::Encode({{true, 3}})}) {
    SetUp();
    PlayerPrefs::SetString("PP_qsaTest", stored);
    PlayerPrefs::SetInt("rewWaTest", 7);
    Load(TwoStages());
    WaitForQuests();
    int logged = 0;
    // The comparison adds 1 for each error that names the key, so exactly one is expected.
    for (const std::string& e : Log::Errors()) logged += e.find("PP_qsaTest") != std::string::npos;
    EXPECT_EQ(logged, 1) << stored;
    // The unusable record is removed, so it is not met again at the next start.
    EXPECT_FALSE(PlayerPrefs::HasKey("PP_qsaTest"));
    EXPECT_EQ(Controller()->CurrentChainId(), 0);
    EXPECT_EQ(Describe(*Controller()->ActiveQuest()), "Put Stone 3 g1");
    // The single stored record said rewarded; it must not be applied in part to the first quest.
    EXPECT_FALSE(Controller()->QuestChains()[0]->Quests[0]->IsRewardTaken);
    TearDown();
  }
}

TEST_F(QuestTest, FinishingTheLevelForgetsTheProgress) {
  Load(TwoStages());
  WaitForQuests();
  w.StepSeconds(4);
  PassActive(*Controller());
  w.StepSeconds(4);
  // Makes sure there is something to forget, or the check after finishing would prove nothing.
  ASSERT_TRUE(PlayerPrefs::HasKey("PP_qsaTest"));
  // Finishing removes both the progress and the per-quest reward, so the next run of the level
  // starts without them.
  World::Get().FindObjectOfType<InGameController>()->FinishLevel();
  EXPECT_FALSE(PlayerPrefs::HasKey("PP_qsaTest"));
  EXPECT_FALSE(PlayerPrefs::HasKey("rewWaTest"));
}

TEST_F(QuestTest, AllQuestsDoneHoldsTheLevelWhenTheRemoteAsks) {
  // Set before Load, so that the level runs under this rule from its start.
  Sdk::SetRemoteConfig({{"finishWithAllQuests", 1}});
  Load({{{"Stone", 2}}, {Stage{{{"Stone", 1.0f}}}}, {}, ""});
  WaitForQuests();
  auto* level = World::Get().FindObjectOfType<InGameController>();
  auto* main = w.Find("MainPattern")->GetComponent<ThingsPattern>();
  // Fill the building without the quests: the quest (collect stone) is still open.
  main->AllowToGrabThings.reset();
  // With the kind restriction lifted above, the building fills at once, yet the open quest keeps
  // the level from finishing.
  main->ForceFill();
  w.Step(2);
  EXPECT_NE(level->GameState(), GameState::Finished);
  while (!Controller()->AllQuestsDone()) PassActive(*Controller());
  // The level notices the last quest in its own update, so a couple of frames pass before the
  // check.
  w.Step(2);
  EXPECT_EQ(level->GameState(), GameState::Finished);
  Sdk::SetRemoteConfig(nlohmann::json::object());
}

}  // namespace
}  // namespace by::test

namespace by::test {
namespace {

TEST_F(QuestTest, LookingAtATargetHoldsTheQuestCameraForItsTime) {
  QuestLevel level = TwoStages();
  // The field names the extra object added below; the lock time of 1 second is bracketed by the
  // checks at 0.8 and 1.2 seconds.
  level.controllerFields = R"({"questTargetCamera": "QuestCamera", "lockOnTargetTime": 1})";
  level.extraObjects = {R"({"name": "QuestCamera", "components": [{"type": "VirtualCamera"}]})"};
  Load(level);
  WaitForQuests();
  GameObject* camera = w.Find("QuestCamera");
  ASSERT_NE(camera, nullptr);
  Controller()->LookOnQuestTarget();  // the main building
  EXPECT_TRUE(camera->activeSelf());
  // The camera follows the target of the active quest, which is the main building because the
  // first quest puts stone there.
  EXPECT_EQ(camera->GetComponent<VirtualCamera>()->follow.get(), w.Find("MainPattern"));
  w.StepSeconds(0.8);
  EXPECT_TRUE(camera->activeSelf());
  w.StepSeconds(0.4);
  EXPECT_FALSE(camera->activeSelf());
}

}  // namespace
}  // namespace by::test
