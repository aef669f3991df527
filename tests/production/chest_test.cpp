// Chests: how many spots get one, a chest bursting into its loot when the player walks in, and the
// unopened chests coming back at their spots when the level is loaded again from its save.
#include <set>

#include "core/saves_controller.h"
#include "production/chest.h"
#include "production/chest_spawner.h"
#include "production_kit.h"
#include "things/drop_item_controller.h"

namespace by {
namespace {

using test::UnitObject;

// Seven spots on a row, 4 apart, far from the player's start.
std::string Spawner(float rate) {
  // Both lists are built in one loop, because entry i of "transforms" must name the child that
  // stands at x = 20 + 4 * i. Spots() rests on this order: spot 2, for example, is at x = 28.
  std::string spots, names;
  for (int i = 0; i < 7; ++i) {
    spots += std::string(i ? "," : "") + R"({"name": "Spot)" + std::to_string(i) + R"(", "position": [)" +
             std::to_string(20 + 4 * i) + ", 0, 0]}";
    names += std::string(i ? "," : "") + "\"Spot" + std::to_string(i) + "\"";
  }
  return R"({"name": "Chests", "components": [{"type": "ChestSpawner", "rate": )" + std::to_string(rate) +
         R"(, "chestConfigs": ["Configs/Chests/WoodChest"], "transforms": [)" + names + R"(]}], "children": [)" +
         spots + "]}";
}

struct Chests : test::ProductionTest {
  void LoadLevel(float rate) {
    Load(R"({"name": "Ground", "components": [{"type": "DropItemController"}]},)" + Spawner(rate) + "," +
         UnitObject("Unit", test::kAway));
  }
  ChestSpawner& Spawn() { return *w.Find("Chests")->GetComponent<ChestSpawner>(); }
  // Returns the spot numbers that hold a chest and checks on the way that each chest stands where
  // its number says. Two chests on one spot would fold into one entry, so the size also shows that
  // no spot was used twice.
  std::set<int> Spots() {
    std::set<int> spots;
    for (auto& [chest, spot] : Spawn().ActiveChests()) {
      EXPECT_NEAR(chest->transform().position().x, 20 + 4 * spot, 1e-4);
      spots.insert(spot);
    }
    return spots;
  }
  // Runs the spawner's save step first, so the record matches the chests of this moment. A missing
  // record comes back as {-1}, which keeps it apart from a record that lists no chests.
  std::vector<int> Saved() {
    Spawn().UpdateSavableData();
    auto* record = FindEntry(Game::SavesController().ActiveSaveData().Chests, "Chests");
    return record && record->ActiveChestsIndexes ? *record->ActiveChestsIndexes : std::vector<int>{-1};
  }
};

TEST_F(Chests, AShareOfTheSpotsGetsAChest) {
  // Half of seven is 3.5, and the fraction is dropped to give 3. A rate above 1 stops at the seven
  // spots, and zero or less places none.
  const std::pair<float, size_t> cases[] = {{0.5f, 3}, {1.5f, 7}, {0, 0}, {-2, 0}};
  for (auto [rate, want] : cases) {
    SCOPED_TRACE(rate);
    Restart();
    // Save data carries over a Restart, so the chest records are emptied here to let the rate
    // alone decide each case.
    Game::SavesController().ActiveSaveData().Chests->Clear();
    LoadLevel(rate);
    EXPECT_EQ(Spots().size(), want);
  }
}

TEST_F(Chests, WalkingIntoAChestScattersItsLootAndItVanishes) {
  LoadLevel(1);
  Chest* chest = Spawn().ActiveChests().begin()->first;
  // The chest's object is destroyed later in the test, so it is watched through a Ref that turns
  // false, and its position is copied while it still exists.
  Ref<GameObject> chestObject(&chest->gameObject());
  const Vec3 at = chest->transform().position();
  int opened = 0;
  chest->OnOpened.Subscribe([&opened](Chest&) { ++opened; });
  MoveTo("Unit", at);
  w.Step(2);
  EXPECT_TRUE(chest->IsOpened());
  // Opening an opened chest again must do nothing: the event count stays at 1.
  chest->OpenChest();
  EXPECT_EQ(opened, 1);
  // The chest leaves the active list as soon as it opens, well before its object disappears.
  EXPECT_EQ(Spawn().ActiveChests().size(), 6u);
  MoveTo("Unit", test::kAway);
  w.StepSeconds(2.9);
  auto* ground = w.Find("Ground")->GetComponent<DropItemController>();
  auto loot = ground->GetActiveThings();
  ASSERT_EQ(loot.size(), 5u) << "3 logs and 2 stones";
  EXPECT_EQ(std::count_if(loot.begin(), loot.end(), [](const ThingPtr& t) { return t->Config()->name == "Logs"; }), 3);
  w.StepSeconds(0.5);
  EXPECT_FALSE(chestObject) << "gone about 3 s after it was touched";
  // Each thing lies 2 units from the chest, measured on the ground with the height left out.
  for (auto& thing : loot)
    EXPECT_NEAR(glm::length(Vec3{thing->Position().x - at.x, 0, thing->Position().z - at.z}), 2, 0.05);
}

TEST_F(Chests, TheUnopenedChestsComeBackAtTheirSpotsWithTheLevelsSave) {
  LoadLevel(0.5f);
  std::set<int> placed = Spots();
  Chest* first = Spawn().ActiveChests().begin()->first;
  const int openedSpot = Spawn().ActiveChests().begin()->second;
  first->OpenChest();
  // With rate 0.5 three chests are placed and one is opened, so the save and the reload must both
  // give the same two spots, not a new draw of three.
  placed.erase(openedSpot);
  const std::vector<int> saved = Saved();
  EXPECT_EQ(std::set<int>(saved.begin(), saved.end()), placed);
  Restart();
  LoadLevel(0.5f);
  EXPECT_EQ(Spots(), placed);
}

TEST_F(Chests, ALevelFinishedPlacesNewChestsOnTheNextVisit) {
  LoadLevel(1);
  // Loops over a copy, since OpenChest takes the chest out of the active map and would spoil an
  // iteration over the map itself.
  for (auto [chest, spot] : std::map<Chest*, int>(Spawn().ActiveChests())) chest->OpenChest();
  // The record exists but lists no spot. WhenLevelFinished then lets the next load place chests by
  // the rate again, all seven.
  EXPECT_TRUE(Saved().empty());
  Game::SavesController().ActiveSaveData().WhenLevelFinished();
  Restart();
  LoadLevel(1);
  EXPECT_EQ(Spots().size(), 7u);
}

}  // namespace
}  // namespace by
