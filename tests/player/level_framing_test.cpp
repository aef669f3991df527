// Every shipped level at its start, on a phone held upright and on a landscape window: the character, the
// nearest thing to mine and the nearest site are in view, the plot of the main building shows its ghost,
// and the carried stack is not between the character and the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "core/user_unit.h"
#include "harness/test_world.h"
#include "mining/mining_zone.h"
#include "mining/mining_zone_solid.h"
#include "platform/core/random.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/screen.h"
#include "platform/sdk/sdk.h"
#include "player/carried_stack_placement.h"
#include "player/follow_camera_framing.h"
#include "platform/render/data/renderers.h"
#include "production/buildable_construction.h"
#include "production/main_building_ghost.h"

namespace by {
namespace {

struct Size {
  int width, height;
};

template <class T> T* NearestTo(Vec3 at, const std::vector<T*>& all) {
  T* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (T* t : all) {
    float d = glm::distance(at, t->transform().position());
    if (d < bestDistance) bestDistance = d, best = t;
  }
  return best;
}

void ExpectInView(const Camera& camera, Vec3 world, const char* what) {
  Vec3 v = camera.WorldToViewportPoint(world);
  EXPECT_GT(v.z, 0) << what << " behind the camera";
  EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << what << " at viewport " << v.x << ", " << v.y;
}

class LevelFraming : public ::testing::Test {
 protected:
  void TearDown() override {
    Game::ResetForTests();
    Sdk::Reset();
  }
  // Loads the level of that index as the game would and lets the camera settle.
  void Start(int index, Size size = {540, 960}) {
    World::Reset();
    Screen::SetSize(size.width, size.height);
    Random::Seed(1);
    Game::ResetForTests();
    Sdk::Reset();
    Sdk::Start(SdkSettings{});
    Game::Init();
    Game::PlayerData().SetCurrentLevelIndex(index);
    Game::LevelsController().LoadNext();
    w.StepSeconds(4);
  }
  test::TestWorld w;
};

TEST_F(LevelFraming, TheNearestZoneAndSiteAreInViewAtStartAndTheStackIsBeyondTheCharacter) {
  Start(0);
  int levels = 0;
  for (auto& biome : Game::LevelsController().GameBioms()) levels += static_cast<int>(biome->Levels.size());
  levels += static_cast<int>(Game::LevelsController().EndgameBiom()->Levels.size());
  ASSERT_GE(levels, 5);
  for (Size size : {Size{390, 844}, Size{1280, 720}}) {
    for (int index = 0; index < levels; ++index) {
      if (Game::LevelsController().GetLevelInfo(index)->GameType == GameType::MapMeta) continue;  // no character
      Start(index, size);
      SCOPED_TRACE(World::Get().activeSceneName() + " at " + std::to_string(size.width) + "x" +
                   std::to_string(size.height));
      if (Game::LevelsController().GetLevelInfo(index)->GameType == GameType::BridgeGame) continue;  // no zones
      Camera* camera = Camera::main();
      auto* player = World::Get().FindObjectOfType<UserUnit>();
      ASSERT_TRUE(camera && player);
      Vec3 at = player->transform().position();
      ExpectInView(*camera, at + Vec3(0, 1, 0), "the character");
      std::vector<Behaviour*> zones;  // trees, rocks, bushes and the quarries' fields
      for (auto* z : FindObjectsOfType<MiningZone>()) zones.push_back(z);
      for (auto* z : FindObjectsOfType<MiningZoneSolid>()) zones.push_back(z);
      auto* zone = NearestTo(at, zones);
      ASSERT_NE(zone, nullptr);
      ExpectInView(*camera, zone->transform().position(), "the nearest zone");
      std::vector<BuildableConstruction*> sites;
      for (auto* site : FindObjectsOfType<BuildableConstruction>())
        if (!site->IsBuilt()) sites.push_back(site);
      auto* site = NearestTo(at, sites);
      ASSERT_NE(site, nullptr);
      ExpectInView(*camera, site->transform().position(), "the nearest site");
      auto* ghost = World::Get().FindObjectOfType<MainBuildingGhost>();
      ASSERT_NE(ghost, nullptr);
      auto* ghostModel = ghost->GetComponent<VoxelModel>();
      EXPECT_TRUE(ghostModel && !ghostModel->boxes.empty()) << "the empty plot shows the main building's ghost";
      auto* stack = player->GetComponentInChildren<CarriedStackPlacement>();
      ASSERT_NE(stack, nullptr);
      EXPECT_GT(camera->WorldToViewportPoint(stack->transform().position()).z,
                camera->WorldToViewportPoint(at + Vec3(0, stack->transform().position().y - at.y, 0)).z);
    }
  }
}

TEST(FollowCameraFramingRule, WidensTheLensThenMovesBackOnlyOnNarrowScreens) {
  struct Case {
    const char* screen;
    float aspect;
    float fov;    // vertical, degrees
    float scale;  // of the follow offset
  };
  // A camera 13.6 m before the character with a 50-degree lens, keeping 14 m across, widening up to 60.
  const Case cases[] = {
      {"landscape", 16.0f / 9, 50, 1},
      {"square: a little wider", 1, 54.47f, 1},
      {"upright phone: the widest lens, then back", 390.0f / 844, 60, 1.929f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    auto f = FollowCameraFraming::Frame(c.aspect, 13.6f, 50, 60, 14);
    EXPECT_NEAR(f.fieldOfView, c.fov, 0.01f);
    EXPECT_NEAR(f.distanceScale, c.scale, 0.001f);
  }
}

TEST(FollowCameraFramingRule, MovesBackUntilTheGroundBeforeTheCharacterShows) {
  const Vec3 offset(0, 11, -8);
  const Vec3 down52 = Quat(Vec3(52 * kDeg2Rad, 0, 0)) * kForward;
  // With a 50-degree lens the lower edge meets the ground 8 - 11 / tan 77 = 5.46 m before the character.
  EXPECT_NEAR(FollowCameraFraming::BehindScale(offset, down52, 50, 7), 7 / 5.4604f, 0.001f);
  EXPECT_FLOAT_EQ(FollowCameraFraming::BehindScale(offset, down52, 50, 5), 1);
  EXPECT_FLOAT_EQ(FollowCameraFraming::BehindScale(offset, down52, 50, 0), 1);
  // Looking at the horizon the lower edge never reaches the character's side: no distance helps.
  EXPECT_FLOAT_EQ(FollowCameraFraming::BehindScale(Vec3(0, 1, -8), kForward, 1, 7), 1);
}

}  // namespace
}  // namespace by
