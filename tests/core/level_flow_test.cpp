// The game's own content, run as a player would see it: start-up, the first level, its finish and the
// next level, with the position and the coins kept for the next run.
#include <gtest/gtest.h>

#include <optional>

#include "autoplay/debug_level_finisher.h"
#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "core/user_unit.h"
#include "flow_fixture.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/colliders.h"
#include "platform/sdk/sdk.h"
#include "player/player_movement.h"

namespace by {
namespace {

class LevelFlow : public test::FlowFixture {
 protected:
  // Starts the game from the "Init" scene as the app does, at the stored level unless one is given.
  void Launch(float finishAfter, std::optional<int> levelIndex = std::nullopt) {
    Sdk::Start(SdkSettings{});
    Game::Init();
    if (levelIndex) Game::PlayerData().SetCurrentLevelIndex(*levelIndex);
    DebugLevelFinisher::Enable(finishAfter);
    World::Get().LoadSceneAsync("Init");
  }
  // Steps until that scene became active (at most a minute of game time).
  bool RunUntilScene(const std::string& scene) {
    for (int i = 0; i < 60 * 60; ++i) {
      w.Step();
      if (World::Get().activeSceneName() == scene && FrameOf("scene_loaded", scene) >= 0) return true;
    }
    return false;
  }
  int AdsAsks() { return static_cast<int>(std::count(adsAsked.begin(), adsAsked.end(), "ad_interstitial_level_completed")); }
};

TEST_F(LevelFlow, FromAnEmptyDataFolderThroughTheFirstLevelToTheSecondAndOnInTheNextRun) {
  Launch(3);
  ASSERT_TRUE(RunUntilScene("Meadow_1"));
  EXPECT_EQ(AdsAsks(), 0);  // the first load of a run asks for no interstitial
  ASSERT_TRUE(RunUntilScene("Meadow_2"));
  w.Step();
  // Past the first level the rating prompt comes once, and that load spares the player its interstitial.
  EXPECT_EQ(Events("review_prompt").size(), 1u);
  EXPECT_EQ(AdsAsks(), 0);

  // The trace shows each step in order.
  long long init = FrameOf("scene_loaded", "Init"), first = FrameOf("scene_loaded", "Meadow_1");
  auto states = Events("game_state");
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(states[0]["state"], "InGame");
  EXPECT_EQ(states[0]["scene"], "Meadow_1");
  EXPECT_EQ(states[1]["state"], "Finished");
  EXPECT_EQ(states[2]["state"], "InGame");
  EXPECT_EQ(states[2]["scene"], "Meadow_2");
  const int firstReward = Game::LevelsController().GetLevelInfo(0)->CompletionReward;
  ASSERT_EQ(Events("balance").size(), 1u);
  EXPECT_EQ(Events("balance")[0]["balance"], firstReward);
  ASSERT_EQ(Events("level_index").size(), 1u);
  EXPECT_EQ(Events("level_index")[0]["index"], 1);
  long long finished = states[1]["frame"], paid = Events("balance")[0]["frame"], second = FrameOf("scene_loaded", "Meadow_2");
  EXPECT_LT(init, first);
  EXPECT_LT(first, finished);
  EXPECT_NEAR(paid - finished, 120, 2);  // the finish panel comes 2 s after the finish
  EXPECT_LT(paid, second);

  EXPECT_EQ(StoredInt(PlayerData::CURRENT_LEVEL_INDEX), 1);
  EXPECT_EQ(StoredInt(PlayerMoneyController::playerPrefsKey), firstReward);
  EXPECT_TRUE(Log::Errors().empty()) << testing::PrintToString(Log::Errors());

  const std::string third = Game::LevelsController().GetLevelInfo(2)->SceneName;
  ASSERT_TRUE(RunUntilScene(third));
  EXPECT_EQ(AdsAsks(), 1);
  const int paidSoFar = firstReward + Game::LevelsController().GetLevelInfo(1)->CompletionReward;
  EXPECT_EQ(StoredInt(PlayerMoneyController::playerPrefsKey), paidSoFar);

  // A second run continues from the stored level and balance.
  size_t loadsBefore = Events("scene_loaded").size();
  Restart();
  Launch(1000);
  ASSERT_TRUE(RunUntilScene(third));
  auto loads = Events("scene_loaded");
  ASSERT_EQ(loads.size(), loadsBefore + 2);
  EXPECT_EQ(loads[loadsBefore]["scene"], "Init");
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), paidSoFar);
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 2);
}

TEST_F(LevelFlow, TheRemoteFollowOffsetReachesTheFollowCameraOfTheShippedLevel) {
  SetRemote({{"cameraData", R"({"followOffsetX": "1.5", "followOffsetY": "12", "followOffsetZ": "-6.25"})"}});
  Launch(1000);
  ASSERT_TRUE(RunUntilScene("Meadow_1"));
  GameObject* follow = World::Get().Find("FollowCamera");
  ASSERT_TRUE(follow);
  EXPECT_EQ(follow->GetComponent<VirtualCamera>()->followOffset, Vec3(1.5f, 12, -6.25f));
}

// Walked straight at each side of its ground from a few metres inside, the character stops at the edge.
// Building levels: the islands of a race are meant to be fallen off.
TEST_F(LevelFlow, NoShippedLevelCanBeWalkedOff) {
  for (int index = 0; index < 4; ++index) {
    Launch(1000, index);
    if (Game::LevelsController().GetLevelInfo(index)->GameType == GameType::BridgeGame) {
      Restart();
      continue;
    }
    std::string scene = Game::LevelsController().GetLevelInfo(index)->SceneName;
    SCOPED_TRACE(scene);
    ASSERT_TRUE(RunUntilScene(scene));
    while (InGameControllerBase::Find()->GameState() != GameState::InGame) w.Step();
    GameObject* player = &World::Get().FindObjectOfType<UserUnit>()->gameObject();
    auto* movement = player->GetComponent<PlayerMovement>();
    movement->SetApplyUserControls(false);
    geom::Aabb ground = World::Get().Find("Ground")->GetComponent<BoxCollider>()->bounds();
    float radius = player->GetComponent<CharacterController>()->radius;
    struct Side {
      Vec3 direction;
      float edge;
    };
    for (Side side : {Side{{1, 0, 0}, ground.max.x}, Side{{-1, 0, 0}, -ground.min.x}, Side{{0, 0, 1}, ground.max.z},
                      Side{{0, 0, -1}, -ground.min.z}}) {
      // Along the middle of a side, then a metre further each time an obstacle is met, until one run is clear.
      bool reached = false;
      for (float across = -6; across <= 6 && !reached; across += 1) {
        Vec3 start = side.direction * (side.edge - 4) + Vec3(side.direction.z, 0, side.direction.x) * across;
        player->transform().SetPosition(start + Vec3(0, ground.max.y + 0.05f, 0));
        w.Step();
        for (int frame = 0; frame < 120; ++frame) {
          movement->InputDirection = side.direction;
          w.Step();
        }
        Vec3 at = player->transform().position();
        if (glm::dot(at, side.direction) < side.edge - radius - 0.1f) continue;  // something in the way
        EXPECT_NEAR(glm::dot(at, side.direction), side.edge - radius, 0.05f) << "towards " << side.direction.x << ", "
                                                                            << side.direction.z;
        EXPECT_NEAR(at.y, ground.max.y, 0.1f);
        reached = true;
      }
      EXPECT_TRUE(reached) << "no clear run towards " << side.direction.x << ", " << side.direction.z;
    }
    Restart();
  }
}

TEST_F(LevelFlow, LoadingGoesOnWhileGameTimeIsStopped) {
  Time::setTimeScale(0);
  Launch(1000);
  ASSERT_TRUE(RunUntilScene("Meadow_1"));
}

}  // namespace
}  // namespace by
