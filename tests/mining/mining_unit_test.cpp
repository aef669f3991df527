// The character's miner: noticing zones, the stage machine and its rhythm, turning to the block, the
// mine-chance upgrade, hit effects, and the block's road from a tree into the backpack.
#include <algorithm>
#include <map>

#include "mining/mining_unit.h"
#include "mining/mining_zone.h"
#include "mining_test_kit.h"
#include "platform/anim/particles.h"
#include "player/player_movement.h"
#include "test_components.h"
#include "things/back_pack_controller.h"
#include "things/drop_item_controller.h"

namespace by {
namespace {

using test::ExpectNear;

const char* kFloor = R"({"name": "Floor", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [60, 1, 60]}]})";

std::string Character(const std::string& minerFields = "") {
  return R"({"name": "Character", "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
      {"type": "UserUnit"},
      {"type": "PlayerMovement", "speed": 3, "applyUserControls": false},
      {"type": "BackPackController", "root": "Back", "thingContainerType": "UserUnit"},
      {"type": "DropItemPickUpUnit", "pickUpRadius": 3},
      {"type": "SoundRecorder"},
      {"type": "MiningUnit", "miningTime": 1)" + minerFields + R"(}],
    "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]})";
}

// A tree whose reach is a 3 x 2 x 3 trigger around its foot.
std::string TreeAt(Vec3 at, int durability, const std::string& kind = "Logs", const std::string& name = "Tree") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + ", 0, " + std::to_string(at.z) +
         R"(], "components": [
      {"type": "MiningZone", "thingToSpawn": "Things/)" + kind + R"(", "dropRadius": 1},
      {"type": "Durability", "maxDurability": )" + std::to_string(durability) + R"(},
      {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 3]}]})";
}

struct Miner : test::MiningTest {
  GameObject* character = nullptr;
  MiningUnit* unit = nullptr;
  PlayerMovement* movement = nullptr;
  BackPackController* pack = nullptr;
  std::vector<int64_t> hitFrames;
  std::vector<MiningUnit::MiningStage> stages;

  void LoadMiner(const std::string& zones, const std::string& minerFields = "") {
    Load(std::string(kFloor) + "," + Character(minerFields) + "," + zones);
    character = w.Find("Character");
    unit = character->GetComponent<MiningUnit>();
    movement = character->GetComponent<PlayerMovement>();
    pack = character->GetComponent<BackPackController>();
    unit->OnSpawnItem = [this] { hitFrames.push_back(Time::frameCount()); };
    unit->OnChangeMiningStage.Subscribe([this](MiningUnit::MiningStage s) { stages.push_back(s); });
    w.Step();
  }
  // Steers like a computer controller, one direction a frame, until close enough; then stands.
  void WalkTo(Vec3 target) {
    for (int frame = 0; frame < 900; ++frame) {
      Vec3 to = Flat(target - character->transform().position());
      if (SqrMagnitude(to) < 0.05f * 0.05f) break;
      movement->InputDirection = SafeNormalize(to);
      w.Step();
    }
  }
  // Frames until the stage changes to `stage` (at most ten seconds).
  int FramesUntil(MiningUnit::MiningStage stage) {
    for (int frame = 1; frame <= 600; ++frame) {
      w.Step();
      if (unit->CurrentStage() == stage) return frame;
    }
    return -1;
  }
  MiningZone* TreeZone(const std::string& name = "Tree") { return Get<MiningZone>(name); }
};

TEST_F(Miner, StopsAtATreeWaitsMiningTimeAndMinesItHitByHitIntoTheBackpack) {
  LoadMiner(TreeAt({5, 0, 5}, 3));
  WalkTo({5, 0, 3.3f});
  // Inside the reach while walking: no mining yet.
  EXPECT_EQ(unit->CurrentMiningZone(), TreeZone());
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
  EXPECT_TRUE(hitFrames.empty());

  int64_t stopFrame = Time::frameCount();
  ASSERT_GT(FramesUntil(MiningUnit::MiningStage::Mining), 0);
  int64_t miningFrame = Time::frameCount();
  EXPECT_LE(miningFrame - stopFrame, 2);
  w.StepSeconds(4);
  ASSERT_EQ(hitFrames.size(), 3u);
  // The first hit comes a mining time after mining began, the others a mining time apart.
  EXPECT_NEAR(hitFrames[0] - miningFrame, 60, 1);
  EXPECT_NEAR(hitFrames[1] - hitFrames[0], 60, 1);
  EXPECT_NEAR(hitFrames[2] - hitFrames[1], 60, 1);
  EXPECT_FALSE(TreeZone()->CanMine());
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
  EXPECT_EQ(stages, (std::vector<MiningUnit::MiningStage>{MiningUnit::MiningStage::Mining, MiningUnit::MiningStage::None}));

  // Every log flew from the ground into the backpack and the character faces the tree.
  EXPECT_EQ(pack->Count(), 3);
  for (auto& thing : pack->MyThings()) EXPECT_EQ(thing->Config(), Kind("Logs"));
  EXPECT_TRUE(Get<DropItemController>("Ground")->GetActiveThings().empty());
  ExpectNear(character->transform().forward(), SafeNormalize(Flat(Vec3(5, 0, 5) - character->transform().position())), 1e-3f);
  EXPECT_EQ(unit->LastMiningItemConfig(), Kind("Logs"));
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST_F(Miner, WalkingAwayStopsMiningAndComingBackRestartsTheWait) {
  LoadMiner(TreeAt({5, 0, 5}, 20));
  WalkTo({5, 0, 3.3f});
  FramesUntil(MiningUnit::MiningStage::Mining);
  w.StepSeconds(1.5);
  ASSERT_EQ(hitFrames.size(), 1u);

  // The first moving frame ends mining; out of the reach the zone is forgotten.
  movement->InputDirection = {0, 0, -1};
  w.Step();
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
  WalkTo({5, 0, -2});
  w.Step(2);
  EXPECT_EQ(unit->CurrentMiningZone(), nullptr);
  w.StepSeconds(2);
  EXPECT_EQ(hitFrames.size(), 1u);

  WalkTo({5, 0, 3.3f});
  FramesUntil(MiningUnit::MiningStage::Mining);
  int64_t back = Time::frameCount();
  w.StepSeconds(1.1);
  ASSERT_EQ(hitFrames.size(), 2u);
  EXPECT_NEAR(hitFrames[1] - back, 60, 1);
  EXPECT_EQ(TreeZone()->Durability(), 18);
}

TEST_F(Miner, WhileTheCharacterRunsItMinesOnlyWhenMiningOnRunIsAllowed) {
  LoadMiner(TreeAt({0, 0, 0}, 100));
  EXPECT_FALSE(unit->mineWhileRun);  // the resources-take data says no
  auto pace = [&](int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame) {
      movement->InputDirection = (frame / 10) % 2 ? Vec3(1, 0, 0) : Vec3(-1, 0, 0);
      w.Step();
      ASSERT_GT(glm::length(movement->Velocity()), 0.1f);
    }
  };
  pace(3);
  EXPECT_EQ(unit->CurrentMiningZone(), TreeZone());
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
  EXPECT_TRUE(hitFrames.empty());

  unit->mineWhileRun = true;
  pace(3);
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::Mining);
  EXPECT_GE(hitFrames.size(), 2u);
}

TEST_F(Miner, TheEarliestEnteredZoneIsMinedAndTheNextTakesOverWhenItIsGone) {
  LoadMiner(TreeAt({0, 0, 0}, 1, "Logs", "First") + "," + TreeAt({0, 0, 1}, 1, "Stone", "Second"));
  // Both reaches hold the character; the scene's order decides which came first.
  std::vector<IMiningZone*> zones = unit->ActiveMiningZones();
  ASSERT_EQ(zones.size(), 2u);
  IMiningZone* first = zones[0];
  EXPECT_EQ(unit->CurrentMiningZone(), first);
  w.StepSeconds(1.2);
  EXPECT_FALSE(first->CanMine());
  w.Step(2);
  // An exhausted zone placed in the level stays, but offers nothing: the stage falls back.
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
  Destroy(&first->ZoneObject());
  w.Step(2);
  EXPECT_EQ(unit->CurrentMiningZone(), zones[1]);
  EXPECT_EQ(unit->LastMiningItemConfig(), zones[1]->AvailableThings().front());
}

TEST_F(Miner, ACoinZoneDoesNotReplaceTheRewardKind) {
  LoadMiner(TreeAt({0, 0, 0}, 5) + "," + TreeAt({20, 0, 0}, 5, "Coins", "CoinRock"));
  EXPECT_EQ(unit->LastMiningItemConfig(), Kind("Logs"));
  character->transform().SetPosition({20, 0, 0});
  w.Step(2);
  EXPECT_EQ(unit->CurrentMiningZone(), Get<MiningZone>("CoinRock"));
  EXPECT_EQ(unit->LastMiningItemConfig(), Kind("Logs"));
  unit->ClearAdsMiningItem();
  EXPECT_EQ(unit->LastMiningItemConfig(), nullptr);
}

TEST_F(Miner, TurnsToFaceTheBlockItMines) {
  LoadMiner(TreeAt({2, 0, 0}, 50));
  EXPECT_EQ(unit->CurrentMiningZone(), nullptr);
  character->transform().SetForward({0, 0, 1});
  character->transform().SetPosition({0.5f, 0, 0.5f});
  ASSERT_GT(FramesUntil(MiningUnit::MiningStage::Mining), 0);
  // At most 90 x the frame time in radians a frame: 108 degrees take two frames.
  EXPECT_GT(glm::length(character->transform().forward() - SafeNormalize(Vec3(1.5f, 0, -0.5f))), 0.1f);
  w.Step();
  ExpectNear(character->transform().forward(), SafeNormalize(Vec3(1.5f, 0, -0.5f)), 1e-3f);
}

// An ore whose type has a mining sound (any asset stands for the sound event) and a hit effect.
struct EffectMiner : Miner {
  void SetUp() override {
    w.AddFile("Templates/TestSpark.json", R"({"name": "TestSpark", "components": [{"type": "ParticleSystem",
        "duration": 0.2, "looping": false, "burstCount": 3, "rateOverTime": 0, "startLifetime": 0.3}]})");
    w.AddFile("Things/Types/TestOreType.json",
              R"({"type": "ThingType", "MiningSound": "Things/Types/TypeStone", "ParticleObject": "Templates/TestSpark"})");
    w.AddFile("Things/TestOre.json", R"({"type": "ThingConfig", "VisualObjectPrefab": "Templates/Things/Stone",
        "ThingType": "Things/Types/TestOreType"})");
    Miner::SetUp();
  }
};

TEST_F(EffectMiner, AHitPlaysTheKindsMiningSoundAndShowsItsEffectAtTheParticleAnchor) {
  LoadMiner(TreeAt({0, 0, 1}, 50, "TestOre"), R"(, "showMineParticle": true, "particleTransform": "Character/Back")");
  auto* sounds = character->GetComponent<test::SoundRecorder>();
  w.StepSeconds(1.05);
  ASSERT_EQ(hitFrames.size(), 1u);
  ASSERT_EQ(sounds->played.size(), 1u);
  EXPECT_EQ(sounds->played[0], Kind("TestOre")->MiningSound());
  ASSERT_TRUE(sounds->played[0]);

  std::vector<ParticleSystem*> sparks;
  for (auto* p : World::Get().FindObjectsOfType<ParticleSystem>())
    if (p->gameObject().activeSelf()) sparks.push_back(p);
  ASSERT_EQ(sparks.size(), 1u);
  ExpectNear(sparks[0]->transform().position(), w.Find("Back")->transform().position(), 1e-3f);
  w.StepSeconds(0.8);  // its duration, then until its particles died out
  EXPECT_FALSE(sparks[0]->gameObject().activeSelf());
}

// ---- the mine-chance upgrade and boosts, over many hits of a zone that never runs out ----

struct Rates : Miner {
  test::RecordingZone* zone = nullptr;
  void SetUp() override {
    Miner::SetUp();
    LoadMiner(R"({"name": "Endless", "components": [{"type": "RecordingZone", "kind": "Things/Stone"},
        {"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}]})", R"(, "miningTime": 0)");
    zone = Get<test::RecordingZone>("Endless");
  }
  // Fraction of the hits that asked for each multiplier.
  std::map<int, double> Shares(int hits) {
    zone->multipliers.clear();
    while (static_cast<int>(zone->multipliers.size()) < hits) w.Step();
    std::map<int, double> shares;
    for (int m : zone->multipliers) shares[m] += 1.0 / hits;
    return shares;
  }
};

TEST_F(Rates, TheUpgradesFractionAddsOneMoreThingThatOften) {
  struct Case {
    float upgrade;
    int multiplier;
    std::map<int, double> expected;
  };
  const Case cases[] = {
      {0, 1, {{1, 1.0}}},
      {0.25f, 1, {{1, 0.75}, {2, 0.25}}},
      {1.5f, 1, {{2, 0.5}, {3, 0.5}}},
      {0, 5, {{5, 1.0}}},
      {0.5f, 2, {{2, 0.5}, {4, 0.5}}},
  };
  for (const Case& c : cases) {
    unit->OnMineExtraChanceUpgraded(c.upgrade);
    unit->SetMineMultiplier(c.multiplier);
    auto shares = Shares(4000);
    ASSERT_EQ(shares.size(), c.expected.size()) << c.upgrade << " x" << c.multiplier;
    for (auto& [m, share] : c.expected) EXPECT_NEAR(shares[m], share, 0.025) << c.upgrade << " x" << c.multiplier << ": " << m;
  }
  unit->ResetMineMultiplier();
  EXPECT_EQ(unit->MineMultiplier(), 1);
}

}  // namespace
}  // namespace by
