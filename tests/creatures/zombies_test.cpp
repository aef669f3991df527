// Zombies: the waves and their limit, the hunt for the player, theft from a factory and the flight home,
// the three hits with their drops and reward, and the first zombie's own camera.
#include "core/saves_controller.h"
#include "creatures/zombie_controller.h"
#include "creatures/zombie_spawner.h"
#include "creatures_kit.h"
#include "mining/attacking_unit.h"
#include "platform/camera/virtual_camera.h"
#include "player/player_movement.h"
#include "production/factory_controller.h"

namespace by {
namespace {

using test::Vec;

constexpr Vec3 kFarPlayer{0, 0, -30};

// A zombie: a slow mover, a backpack of four, a pick-up unit and a box to flash.
const char* kZombieTemplate = R"({"name": "TestZombie", "components": [
    {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
    {"type": "PlayerMovement", "speed": 2},
    {"type": "AINavmeshMovementController"},
    {"type": "BackPackController", "defaultThingsCount": 4, "keepsDifferentTypes": true, "ableGiveToFactory": false},
    {"type": "DropItemPickUpUnit", "pickUpRadius": 0.8},
    {"type": "ZombieController"}],
  "children": [{"name": "Body", "components": [{"type": "BoxRenderer", "color": [0.3, 0.6, 0.3, 1]}]}]})";

std::string Spawner(const std::string& positions, float waveDelay, const std::string& extra = "") {
  return R"({"name": "Spawner", "components": [{"type": "ZombieSpawner", "zombiePrefab": "Templates/TestZombie",
      "spawnedPositions": )" + positions + R"(, "waveDelay": )" + std::to_string(waveDelay) + extra + "}]}";
}

// A sawmill whose output pile holds planks (from its save record) at (10, 0, 2).
const char* kSawmill = R"({"name": "Saw", "position": [10, 0, 0], "components": [{"type": "FactoryController",
      "factoryConfig": {"name": "TestSaw", "FactoryName": "Sawmill", "ProductionDelay": 100,
        "InInfos": [{"Thing": "Things/Logs", "Count": 1}], "OutInfos": [{"Thing": "Things/Planks", "Count": 1}]},
      "outThingTrigger": "SawOut", "outPositions": [{"Positions": [[0, 0, 2]]}]}],
    "children": [{"name": "SawOut", "position": [0, 0, 2], "components": [
      {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]}]})";

struct Zombies : test::CreaturesTest {
  ZombieSpawner* spawner = nullptr;

  void LoadLevel(Vec3 player, const std::string& objects) {
    w.AddFile("Templates/TestZombie.json", kZombieTemplate);
    Load(player, objects);
    if (GameObject* s = w.Find("Spawner")) spawner = s->GetComponent<ZombieSpawner>();
  }
  int Made() const { return static_cast<int>(spawner->Zombies().size()); }
  ZombieController* Zombie(int i) const { return spawner->Zombies()[i].get(); }
  // One zombie placed in the level by hand (no spawner), loaded with `loot` planks.
  ZombieController* HandZombie(Vec3 at, int loot) {
    GameObject* z = Instantiate(Resources::LoadTemplate("Templates/TestZombie"), at, kIdentity);
    w.Step();
    auto* zombie = z->GetComponent<ZombieController>();
    Fill(zombie->BackPack(), "Planks", loot);
    return zombie;
  }
};

TEST_F(Zombies, WavesComeAfterTheirDelayOneZombieASecondAndPassWhileFourAreAbout) {
  test::TraceCapture trace;
  LoadLevel(kFarPlayer, Spawner("[[0, 0, 0], [6, 0, 0]]", 5));
  struct Check { double at; int made; };
  // Wave 1 at 5 s, then (after the first zombie's 4 s on show) at 10 and 11 s; wave 2 five seconds after
  // the last wait (17, 18, 19 s) with three about; then six are about and wave 3 is passed over.
  double now = 0;
  for (Check c : {Check{4.9, 0}, Check{5.05, 1}, Check{9.9, 1}, Check{10.05, 2}, Check{11.05, 3}, Check{16.9, 3},
                  Check{17.05, 4}, Check{19.05, 6}, Check{40, 6}}) {
    w.StepSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(Made(), c.made) << "at " << c.at << " s";
  }
  EXPECT_EQ(spawner->ActiveZombiesCount(), 6);
  // The spawn points in turn, wrapping round: each zombie's home is where it came out.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Zombie(i)->HomePosition().x, i % 2 ? 6.0f : 0.0f, 0.01f) << i;
  auto waves = trace.Events("zombie_wave");
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[1]["active"], 3);
  EXPECT_EQ(waves[1]["spawned"], 3);
}

TEST_F(Zombies, TheFirstZombieHasItsOwnCameraWhileThePlayersInputIsBlocked) {
  LoadLevel(kFarPlayer, Spawner("[[0, 0, 0]]", 1, R"(, "firstZombieCamera": "ZombieCam", "delayToFinishShowFirstZombie": 4)") +
                            R"(, {"name": "ZombieCam", "components": [{"type": "VirtualCamera", "priority": 50}]})");
  GameObject* camera = spawner->firstZombieCamera.get();
  ASSERT_NE(camera, nullptr);
  auto* movement = Player()->GetComponent<PlayerMovement>();
  EXPECT_FALSE(camera->activeSelf());
  w.StepSeconds(1.05);
  ASSERT_EQ(Made(), 1);
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_EQ(camera->GetComponent<VirtualCamera>()->follow.get(), &Zombie(0)->gameObject());
  EXPECT_TRUE(movement->DisableInput);
  w.StepSeconds(4);
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(movement->DisableInput);
  EXPECT_EQ(Made(), 1);  // the wave waited while the first one was shown
  w.StepSeconds(1.1);  // the next zombies come without the camera
  EXPECT_EQ(Made(), 2);
  EXPECT_FALSE(camera->activeSelf());
}

TEST_F(Zombies, AZombieSeenFarAwayFinishesItsSearchASecondAfterComingWithinReach) {
  LoadLevel(kFarPlayer, "");
  ZombieController* zombie = HandZombie({0, 0, 0}, 0);
  zombie->OnBecameVisibleToPlayer();  // 30 away: squared 900, not yet
  w.StepSeconds(1.5);
  EXPECT_EQ(zombie->State(), ZombieController::ZombieStates::FindPlayer);
  // It walks at 2 per second; from d² < 50 (about 7 away) it takes 1.9 s to come within √10 of the player.
  ASSERT_TRUE(StepUntil([&] { return SqrMagnitude(zombie->transform().position() - kFarPlayer) < 50; }, 20));
  w.StepSeconds(0.9);
  EXPECT_EQ(zombie->State(), ZombieController::ZombieStates::FindPlayer);
  w.StepSeconds(0.5);
  EXPECT_EQ(zombie->State(), ZombieController::ZombieStates::PickResources);
}

TEST_F(Zombies, AZombieNearThePlayerStealsAFactorysOutputCarriesItHomeAndVanishesWithIt) {
  test::TraceCapture trace;
  Game::SavesController().ActiveSaveData().AddFactory("TestSaw", FactorySaveData{std::vector<std::int32_t>{0}, std::vector<std::int32_t>{6}});
  LoadLevel({1, 0, 0}, kSawmill);
  ZombieController* zombie = HandZombie({0, 0, 0}, 0);
  w.StepSeconds(0.4);  // within √10 of the player: the search ends at once
  ASSERT_EQ(zombie->State(), ZombieController::ZombieStates::PickResources);
  Player()->transform().SetPosition({-20, 0, -20});
  ASSERT_TRUE(StepUntil([&] { return zombie->BackPack()->IsFull(); }, 20));
  EXPECT_EQ(zombie->TargetFactory(), w.Find("Saw")->GetComponent<FactoryController>());
  EXPECT_EQ(w.Find("Saw")->GetComponent<FactoryController>()->OutThingsCount(), 2);
  ASSERT_TRUE(StepUntil([&] { return zombie->State() == ZombieController::ZombieStates::ReturnHome; }, 1));
  int money = Money();
  ASSERT_TRUE(StepUntil([&] { return SqrMagnitude(zombie->transform().position() - Vec3(0)) < 1; }, 20));
  w.StepSeconds(2.5);
  EXPECT_TRUE(zombie->gameObject().activeSelf());
  w.StepSeconds(1.5);  // ten steps of 0.3 s at home, then half a second to shrink away
  EXPECT_FALSE(zombie->gameObject().activeSelf());
  EXPECT_TRUE(zombie->BackPack()->IsEmpty());
  EXPECT_EQ(OnTheGround(), 0);
  EXPECT_EQ(Money(), money);
  auto gone = trace.Events("zombie_escaped");
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0]["loot"], 4);
}

TEST_F(Zombies, AZombieWithNothingToStealWaitsAtHome) {
  LoadLevel({1, 0, 0}, "");
  ZombieController* zombie = HandZombie({0, 0, 0}, 0);
  w.StepSeconds(0.4);
  Player()->transform().SetPosition({-20, 0, -20});
  w.StepSeconds(10);
  EXPECT_EQ(zombie->State(), ZombieController::ZombieStates::PickResources);
  EXPECT_LT(SqrMagnitude(zombie->transform().position() - zombie->HomePosition()), 1.5f);
}

TEST_F(Zombies, ThreeHitsKillAZombieDroppingOneOneThenTheRestAndPayingTheReward) {
  test::TraceCapture trace;
  LoadLevel(kFarPlayer, "");
  ZombieController* zombie = HandZombie({0, 0, 0}, 4);
  int money = Money();
  struct Hit { int carried, onGround; bool alive; };
  for (Hit h : {Hit{3, 1, true}, Hit{2, 2, true}, Hit{0, 4, false}}) {
    zombie->DoDamage(nullptr, 1);
    EXPECT_EQ(zombie->BackPack()->Count(), h.carried);
    EXPECT_EQ(OnTheGround(), h.onGround);
    EXPECT_EQ(zombie->IsAlife(), h.alive);
  }
  EXPECT_EQ(Money(), money + 10);
  zombie->DoDamage(nullptr, 1);  // a dead zombie takes no more hits
  EXPECT_EQ(Money(), money + 10);
  // Dropped planks land around it and are Planks again on the ground.
  for (auto& t : Drops()->GetActiveThings()) EXPECT_EQ(t->Config()->name, "Planks");
  w.StepSeconds(1.3);
  EXPECT_FALSE(zombie->gameObject().activeSelf());
  auto kills = trace.Events("zombie_killed");
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0]["dropped"], 2);
  EXPECT_EQ(kills[0]["reward"], 10);
}

TEST_F(Zombies, ThePlayersAttackingUnitKillsAZombieInThreeHits) {
  LoadLevel({1.5f, 0, 0}, "");
  Player()->AddComponent<AttackingUnit>();
  ZombieController* zombie = HandZombie({0, 0, 0}, 0);
  int money = Money();
  w.StepSeconds(0.1);
  EXPECT_EQ(zombie->Health(), 2);
  ASSERT_TRUE(StepUntil([&] { return !zombie->IsAlife(); }, 3));
  EXPECT_EQ(Money(), money + 10);
}

}  // namespace
}  // namespace by
