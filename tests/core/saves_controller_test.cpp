// The saves service inside running levels: what it writes, when, into which slot, and what the next
// level or the next run reads back.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/player_data.h"
#include "core/savable_object_base.h"
#include "core/save_data_codec.h"
#include "core/save_slots.h"
#include "core/saves_controller.h"
#include "flow_fixture.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"
#include "save_test_cases.h"

namespace by {
namespace {

using test::kSecond;
using test::kSomeTime;

// A farm-like saver (or, with `backpack`, a backpack-like one) holding one count.
struct TestSaver : SavableObjectBase {
  std::string key;
  bool backpack = false;
  int count = 0;
  int loaded = -1;  // the count read at start; -1 for a fresh state
  int updates = 0;
  template <class D> static void Describe(D& d) {
    d("key", &TestSaver::key);
    d("backpack", &TestSaver::backpack);
  }
  std::string GetSaveName() const override { return key; }
  void Load() override {
    GameSaveData& data = Game::SavesController().ActiveSaveData();
    if (backpack) {
      auto* e = FindEntry(data.BackPacks, key);
      loaded = e && !e->SavedThings->empty() ? (*e->SavedThings)[0].Count : -1;
    } else {
      auto* e = FindEntry(data.Farms, key);
      loaded = e ? e->Count : -1;
    }
    count = std::max(loaded, 0);
  }
  void UpdateSavableData() override {
    ++updates;
    GameSaveData& data = Game::SavesController().ActiveSaveData();
    if (backpack)
      data.AddBackPack(key, {std::vector<BackPackSaveData::ThingsInfo>{{"Things/Planks", count}}});
    else
      data.AddFarm(key, {count});
  }
  void Set(int c) {
    count = c;
    OnChange.Invoke();
  }
};
BY_COMPONENT(TestSaver);

// A level that stays in PrepareGame until the test moves it on.
struct HeldController : InGameControllerBase {
  void PrepareGame() override {}
  void Enter(by::GameState s) { SetInGameState(s); }
};
BY_COMPONENT(HeldController);

constexpr const char* kSavers = R"({"name": "Farm", "components": [{"type": "TestSaver", "key": "Farm"}]},
  {"name": "Pack", "components": [{"type": "TestSaver", "key": "PlayerBpck", "backpack": true}]})";

class Saves : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    // Levels 0, 1 are biome 0; level 2 is biome 1; the endgame biome 2 follows.
    SetSequence({{"A1", "A2"}, {"B1"}}, {"E1"});
    for (const char* scene : {"A1", "A2", "B1", "E1"}) AddLevelScene(scene, kSavers);
    w.AddFile("Scenes/Held.json", std::string(R"({"objects": [{"name": "Controller", "components": [{"type": "HeldController"}]},)") +
                                      kSavers + "]}");
    StartGame();
  }

  // Loads the level's scene as the level at `levelIndex` and steps into its first frame.
  void Play(int levelIndex, const std::string& scene) {
    Game::PlayerData().SetCurrentLevelIndex(levelIndex);
    auto op = World::Get().LoadSceneAsync(scene);
    for (int i = 0; i < 600 && !op->isDone; ++i) w.Step();
    ASSERT_TRUE(op->isDone);
    w.Step();
  }
  TestSaver& Saver(const std::string& name) { return *w.Find(name)->GetComponent<TestSaver>(); }
  std::vector<int> SavedSlots() const {
    std::vector<int> slots;
    for (auto& e : Events("save")) slots.push_back(e["slot"]);
    return slots;
  }
  GameSaveData Slot(int biom, int slot) {
    auto bytes = DataFolder::ReadAllBytes(SaveSlots::FileName(biom, slot));
    EXPECT_TRUE(bytes) << SaveSlots::FileName(biom, slot);
    return bytes ? DecodeSaveData(*bytes) : GameSaveData();
  }
  // A slot file of biome 0 written at a given time: the record's farm count, or raw bytes.
  void PutSlot(int slot, int farmCount, std::int64_t ticks) {
    GameSaveData d;
    d.AddFarm("Farm", {farmCount});
    auto bytes = EncodeSaveData(d);
    PutRaw(slot, std::string(bytes.begin(), bytes.end()), ticks);
  }
  void PutRaw(int slot, const std::string& bytes, std::int64_t ticks) {
    w.data().Write(SaveSlots::FileName(0, slot), bytes);
    ASSERT_TRUE(DataFolder::SetLastWriteTicks(SaveSlots::FileName(0, slot), ticks));
    PlayerPrefs::SetInt(SavesController::SaveKey, 1);
  }
};

TEST_F(Saves, ALevelsStateIsSavedAndTheNextRunReadsItBack) {
  Play(0, "A1");
  ASSERT_EQ(InGameControllerBase::Find()->GameState(), GameState::InGame);
  EXPECT_EQ(Saver("Farm").loaded, -1);
  Saver("Farm").Set(5);
  Saver("Pack").Set(3);
  w.StepSeconds(2);

  ASSERT_EQ(Events("save").size(), 1u);
  auto save = Events("save")[0];
  EXPECT_EQ(save["biome"], 0);
  EXPECT_EQ(save["slot"], 1);  // a run starts at slot 1
  EXPECT_EQ(save["bytes"], DataFolder::Length(SaveSlots::FileName(0, 1)).value());
  EXPECT_EQ(Slot(0, 1), Game::SavesController().ActiveSaveData());
  EXPECT_EQ(FindEntry(Slot(0, 1).Farms, "Farm")->Count, 5);
  EXPECT_EQ(StoredInt(SavesController::SaveKey), 1);

  Restart();
  StartGame();
  Play(0, "A1");
  EXPECT_EQ(Saver("Farm").loaded, 5);
  EXPECT_EQ(Saver("Pack").loaded, 3);
  ASSERT_EQ(Events("save_loaded").size(), 2u);  // the fresh start of the first run, then this one
  EXPECT_EQ(Events("save_loaded")[1]["file"], "Save_sc_0_1.dat");
  EXPECT_TRUE(Log::Errors().empty()) << testing::PrintToString(Log::Errors());
}

TEST_F(Saves, AutoSaveRunsEveryTwoRealSecondsWhenSomethingChangedEvenWithGameTimeStopped) {
  Time::setTimeScale(0);
  Play(0, "A1");
  TestSaver& farm = Saver("Farm");
  for (int c = 1; c <= 3; ++c) farm.Set(c);  // three changes, one save
  w.StepSeconds(1.9);
  EXPECT_TRUE(Events("save").empty());
  w.StepSeconds(0.2);
  ASSERT_EQ(Events("save").size(), 1u);
  EXPECT_EQ(Events("save")[0]["frame"].get<long long>() - FrameOf("scene_loaded", "A1"), 120);
  EXPECT_EQ(farm.updates, 1);
  EXPECT_EQ(Saver("Pack").updates, 0);  // only the savers that changed rebuild their records

  w.StepSeconds(6);  // nothing changed: nothing written
  EXPECT_EQ(Events("save").size(), 1u);
  for (int i = 0; i < 3; ++i) {
    farm.Set(10 + i);
    w.StepSeconds(2);
  }
  EXPECT_EQ(SavedSlots(), (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(farm.updates, 4);
  EXPECT_EQ(FindEntry(SaveSlots::ReadNewest(0)->Farms, "Farm")->Count, 12);
}

TEST_F(Saves, NothingIsWrittenBeforeTheLevelIsPlayedOrAfterItFinished) {
  Play(0, "Held");
  auto& controller = *World::Get().FindObjectOfType<HeldController>();
  Saver("Farm").Set(1);
  w.StepSeconds(5);
  EXPECT_TRUE(Events("save").empty());
  EXPECT_EQ(SaveSlots::NewestFirst(0), std::vector<std::string>{});

  controller.Enter(GameState::InGame);  // the change made while preparing is written at the next tick
  w.StepSeconds(1);
  EXPECT_EQ(SavedSlots(), (std::vector<int>{1}));
  controller.Enter(GameState::Finished);
  EXPECT_EQ(SavedSlots(), (std::vector<int>{1, 2, 0}));
  Saver("Farm").Set(2);
  Saver("Pack").Set(2);
  w.StepSeconds(6);
  EXPECT_EQ(SavedSlots(), (std::vector<int>{1, 2, 0}));
}

TEST_F(Saves, TheFinishFlushesPendingChangesThenSavesWithoutWhatALevelDoesNotKeep) {
  Play(0, "A1");
  Saver("Farm").Set(4);
  Saver("Pack").Set(6);
  w.StepSeconds(2);
  ASSERT_EQ(SavedSlots(), (std::vector<int>{1}));
  Saver("Farm").Set(7);  // less than 2 s before the finish
  w.Step();
  InGameControllerBase::Find()->FinishLevel();

  EXPECT_EQ(SavedSlots(), (std::vector<int>{1, 2, 0}));
  GameSaveData atFinish = Slot(0, 2), after = Slot(0, 0);
  EXPECT_EQ(FindEntry(atFinish.Farms, "Farm")->Count, 7);
  EXPECT_NE(FindEntry(atFinish.BackPacks, "PlayerBpck"), nullptr);
  EXPECT_EQ(FindEntry(after.Farms, "Farm")->Count, 7);
  EXPECT_TRUE(after.BackPacks->empty());
  EXPECT_TRUE(after.MiningZonesSolid->empty());
  EXPECT_TRUE(after.Chests->empty());
  // Both were written within one frame; the second is still the one read back.
  EXPECT_EQ(SaveSlots::BestName(0), "Save_sc_0_0.dat");

  // The next level of the biome keeps the record in memory: farm kept, backpack empty.
  size_t loads = Events("save_loaded").size();
  Play(1, "A2");
  EXPECT_EQ(Events("save_loaded").size(), loads);
  EXPECT_EQ(Saver("Farm").loaded, 7);
  EXPECT_EQ(Saver("Pack").loaded, -1);

  // And so does the next run.
  Restart();
  StartGame();
  Play(1, "A2");
  EXPECT_EQ(Saver("Farm").loaded, 7);
  EXPECT_EQ(Saver("Pack").loaded, -1);
}

TEST_F(Saves, EachBiomeHasItsOwnFiles) {
  Play(0, "A1");
  Saver("Farm").Set(1);
  InGameControllerBase::Find()->FinishLevel();
  Play(2, "B1");
  EXPECT_EQ(Saver("Farm").loaded, -1);
  Saver("Farm").Set(20);
  InGameControllerBase::Find()->FinishLevel();
  EXPECT_EQ(FindEntry(SaveSlots::ReadNewest(1)->Farms, "Farm")->Count, 20);

  Play(1, "A2");  // back in biome 0: its newest file, not biome 1's record
  EXPECT_EQ(Saver("Farm").loaded, 1);
  auto loads = Events("save_loaded");
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[1]["biome"], 1);
  EXPECT_EQ(loads[2]["biome"], 0);
  EXPECT_EQ(loads[2]["file"], "Save_sc_0_2.dat");  // the second save of A1's finish
  for (auto& e : Events("save")) EXPECT_EQ(e["biome"], e["frame"] < loads[1]["frame"] ? 0 : 1);
}

TEST_F(Saves, AnEndgameLevelStartsAfreshEachTimeItComesRoundButKeepsItsProgressWhilePlayed) {
  Play(3, "E1");
  Saver("Farm").Set(5);
  w.StepSeconds(2.5);
  Restart();
  StartGame();
  Play(3, "E1");  // the run ended mid-level: the level goes on from its save
  EXPECT_EQ(Saver("Farm").loaded, 5);
  InGameControllerBase::Find()->FinishLevel();
  Play(4, "E1");  // the same level next time round
  EXPECT_EQ(Saver("Farm").loaded, -1);
  Restart();
  StartGame();
  Play(4, "E1");
  EXPECT_EQ(Saver("Farm").loaded, -1);
}

TEST_F(Saves, TheSaveJustWrittenIsReadBackWhateverTheFileTimesOfTheOtherSlots) {
  // Slot files from a clock that was a day ahead; and file times so coarse that a finish's two saves tie.
  w.data().Write("now", "");
  std::int64_t tomorrow = DataFolder::LastWriteTicks("now").value() + 86400 * kSecond;
  PutSlot(1, 1, tomorrow);
  PutSlot(2, 2, tomorrow);
  Play(0, "Held");
  auto& controller = *World::Get().FindObjectOfType<HeldController>();
  controller.Enter(GameState::InGame);
  Saver("Farm").Set(5);
  w.StepSeconds(2);
  ASSERT_EQ(SavedSlots(), (std::vector<int>{1}));
  EXPECT_EQ(FindEntry(SaveSlots::ReadNewest(0)->Farms, "Farm")->Count, 5);
  Saver("Pack").Set(1);
  controller.Enter(GameState::Finished);  // writes slot 2, then slot 0
  ASSERT_EQ(SavedSlots(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(SaveSlots::NewestFirst(0), (std::vector<std::string>{"Save_sc_0_0.dat", "Save_sc_0_2.dat", "Save_sc_0_1.dat"}));
}

struct BrokenNewest {
  const char* name;
  std::function<std::string(const std::string& goodFile)> bytes;
  size_t errors;
};

TEST_F(Saves, ABrokenOrEmptyNewestSlotFallsBackToTheNextNewest) {
  const BrokenNewest cases[] = {
      {"torn", [](const std::string& good) { return good.substr(0, good.size() / 2); }, 1},
      {"garbage", [](const std::string&) { return std::string("{\"not\": \"a save\"}"); }, 1},
      {"header only", [](const std::string& good) { return good.substr(0, 17); }, 1},
      {"zero length", [](const std::string&) { return std::string(); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    Game::SavesController().Clear();
    PutSlot(0, 10, kSomeTime);
    PutSlot(1, 11, kSomeTime + kSecond);
    PutRaw(2, c.bytes(w.data().Read(SaveSlots::FileName(0, 1))), kSomeTime + 2 * kSecond);
    Play(0, "A1");
    EXPECT_EQ(Saver("Farm").loaded, 11);
    ASSERT_EQ(Log::Errors().size(), c.errors) << testing::PrintToString(Log::Errors());
    if (c.errors) {
      EXPECT_EQ(Log::Errors()[0].rfind("The save file cannot be decoded: Save_sc_0_2.dat (", 0), 0u);
    }
    EXPECT_EQ(Events("save_loaded").back()["file"], "Save_sc_0_1.dat");
  }
}

TEST_F(Saves, WhenNoSlotDecodesTheLevelStartsFromAnEmptyRecordAndSavesOverTheBrokenFiles) {
  PutRaw(0, "garbage", kSomeTime);
  PutRaw(1, std::string(64, '\0'), kSomeTime + kSecond);
  PutRaw(2, std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff", 9), kSomeTime + 2 * kSecond);
  Play(0, "A1");
  EXPECT_EQ(Saver("Farm").loaded, -1);
  EXPECT_EQ(Log::Errors().size(), 3u) << testing::PrintToString(Log::Errors());
  EXPECT_EQ(Events("save_loaded").back()["file"], nullptr);
  EXPECT_EQ(Game::SavesController().ActiveSaveData(), GameSaveData());

  Saver("Farm").Set(9);
  w.StepSeconds(2);
  EXPECT_EQ(FindEntry(SaveSlots::ReadNewest(0)->Farms, "Farm")->Count, 9);
}

// The flag is only a preference: a store that was lost (or never had it) must not make the game ignore
// the slot files on disk and overwrite them with an empty level.
TEST_F(Saves, FilesAreReadWithoutTheSaveFlagAndMissingDictionariesComeBackEmpty) {
  auto bytes = EncodeSaveData(test::SaveCase("nulls"));
  PutRaw(0, std::string(bytes.begin(), bytes.end()), kSomeTime);
  PlayerPrefs::DeleteKey(SavesController::SaveKey);
  Play(0, "A1");
  GameSaveData& d = Game::SavesController().ActiveSaveData();
  GameSaveData expected = test::SaveCase("nulls");
  expected.CheckEmptyData();
  EXPECT_EQ(d, expected);
  EXPECT_TRUE(d.Patterns && d.Factories && d.BackPacks && d.Farms && d.ResourceGenerators && d.MiningZonesSolid &&
              d.Chests);
}

TEST_F(Saves, AnUnreadableStoreCostsNoSlotFile) {
  PutSlot(0, 4, kSomeTime);
  PutSlot(1, 6, kSomeTime + kSecond);
  PutSlot(2, 5, kSomeTime - kSecond);
  PlayerPrefs::Save();
  w.data().Write("prefs.json", "{\"format\": \"blockyard-prefs\", \"vers");  // torn, no last-good copy
  Restart();
  StartGame();
  Play(0, "A1");
  EXPECT_EQ(Saver("Farm").loaded, 6) << "the newest slot that decodes";
  w.StepSeconds(20);
  const int counts[] = {4, 6, 5};
  for (int slot = 0; slot < SaveSlots::AUTO_SAVE_MAX_COUNT; ++slot) {
    EXPECT_EQ(FindEntry(Slot(0, slot).Farms, "Farm")->Count, counts[slot]) << "slot " << slot << " kept";
  }
  Saver("Farm").Set(7);
  w.StepSeconds(2);
  EXPECT_EQ(FindEntry(SaveSlots::ReadNewest(0)->Farms, "Farm")->Count, 7);
}

TEST_F(Saves, AutoSavesWriteTheStoreOnlyWhenTheFlagIsNew) {
  int prefsWrites = 0;
  DataFolder::SetSyncHook([&](const std::string& path) { prefsWrites += path.ends_with("/prefs.json"); });
  Play(0, "A1");
  for (int save = 1; save <= 5; ++save) {
    Saver("Farm").Set(save);
    w.StepSeconds(2);
  }
  DataFolder::SetSyncHook(nullptr);
  EXPECT_EQ(Events("save").size(), 5u);
  EXPECT_EQ(prefsWrites, 1);
}

TEST_F(Saves, ClearForgetsTheBiomeTheRecordAndTheLevel) {
  Play(0, "A1");
  Saver("Farm").Set(3);
  w.StepSeconds(2);
  Saver("Farm").Set(4);
  Game::SavesController().Clear();
  EXPECT_EQ(Game::SavesController().biomIndex(), -1);
  EXPECT_EQ(Game::SavesController().ActiveSaveData(), GameSaveData());
  w.StepSeconds(4);
  EXPECT_EQ(SavedSlots(), (std::vector<int>{1}));

  Play(0, "A1");  // the same biome is read again
  EXPECT_EQ(Saver("Farm").loaded, 3);
}

TEST_F(Saves, ASaverDestroyedBeforeTheSaveIsLeftOut) {
  Play(0, "A1");
  Saver("Farm").Set(2);
  Saver("Pack").Set(2);
  Destroy(w.Find("Pack"));
  w.StepSeconds(2);
  ASSERT_EQ(SavedSlots(), (std::vector<int>{1}));
  EXPECT_EQ(FindEntry(Slot(0, 1).Farms, "Farm")->Count, 2);
  EXPECT_EQ(FindEntry(Slot(0, 1).BackPacks, "PlayerBpck"), nullptr);
}

}  // namespace
}  // namespace by
