// The shipped world map's buildings: which stand for a level index, how they are built from the levels'
// own main patterns, where the camera looks, the reveal of the newest one and the build button.
#include <algorithm>

#include "autoplay/screen_reading.h"
#include "core/game.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "harness/expect_vec.h"
#include "map_kit.h"
#include "platform/anim/particles.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "production/things_pattern_config.h"
#include "worldmap/camera_zoom_from_ui.h"
#include "worldmap/map_building_save_controller.h"
#include "worldmap/meta_game_ui.h"
#include "worldmap/slide_move_camera.h"
#include "worldmap/world_map_building.h"
#include "worldmap/world_map_buildings_controller.h"

namespace by::test {
namespace {

class MapBuildings : public MapKit {
 protected:
  // Opens the map as the map button does, with the player at `levelIndex`.
  void OpenMap(int levelIndex) {
    StartGame(levelIndex);
    bool loaded = false;
    auto sub = Game::LevelsController().OnChange.Subscribe([&] { loaded = true; });
    Game::LevelsController().LoadMapMeta();
    bool came = StepUntil([&] { return loaded; }, 10);
    sub.Unsubscribe();  // subscriptions outlive their handles
    ASSERT_TRUE(came);
    loadedAt = Time::unscaledTime();
    w.Step();
  }
  WorldMapBuilding& Building(const std::string& level) {
    for (auto* b : World::Get().FindObjectsOfType<WorldMapBuilding>(true))
      if (b->LevelInfo() && b->LevelInfo()->name == level) return *b;
    throw std::runtime_error("no map building for " + level);
  }
  WorldMapBuildingsController& Controller() { return *World::Get().FindObjectOfType<WorldMapBuildingsController>(); }
  Vec3 CameraAt() { return Controller().cameraAnchor->transform().position(); }
  bool BuildButtonShown() {
    Vec2 at;
    return screen::ButtonCenter("BuildButton", at);
  }
  // The build-button step ran: the panel is on its way in.
  bool BuildStep() { return World::Get().FindObjectOfType<MetaGameUI>()->BuildPanelShowed(); }
  bool CamerasOn() {
    GameObject& rig = *Controller().cameraAnchor;
    return rig.GetComponent<SlideMoveCamera>()->enabled() && rig.GetComponent<CameraZoomFromUI>()->enabled();
  }
  // Steps until `done` holds; the real seconds since the map loaded then (negative when it never held).
  double SecondsUntil(const std::function<bool()>& done, double limit = 8) {
    return StepUntil(done, limit) ? Time::unscaledTime() - loadedAt : -1;
  }
  static int VisibleNodes(const WorldMapBuilding& b) {
    int n = 0;
    for (auto& node : std::dynamic_pointer_cast<ThingsPatternConfig>(b.LevelInfo()->MainPattern())->Nodes)
      if (node.Thing && node.Thing->VisualObjectPrefab) ++n;
    return n;
  }

  double loadedAt = 0;
};

// How many meadow levels the player has passed, counted from the start or from the end of the meadow.
struct StandingCase {
  const char* name;
  int passed;   // from the start; or, when fromEnd, the levels still ahead
  bool fromEnd;
};

class MapStanding : public MapBuildings, public ::testing::WithParamInterface<StandingCase> {};

// The buildings of the passed levels stand; the camera frames the next site, in this biome or the next.
// Every meadow passed is the map's own place after it.
TEST_P(MapStanding, BuildingsOfPassedLevelsStandBlockByBlock) {
  const std::vector<std::string>& sites = Shipped().sites;
  const int meadow = static_cast<int>(Shipped().meadow.size());
  const int passed = GetParam().fromEnd ? meadow - GetParam().passed : GetParam().passed;
  const int levelIndex = passed == meadow ? Shipped().MapIndex() : Shipped().siteIndices[passed];
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, passed);  // every reveal seen
  OpenMap(levelIndex);
  for (int i = 0; i < static_cast<int>(sites.size()); ++i) {
    SCOPED_TRACE(sites[i]);
    WorldMapBuilding& b = Building(sites[i]);
    const auto& names = Shipped().names;
    EXPECT_EQ(b.LevelId(), std::find(names.begin(), names.end(), sites[i]) - names.begin())
        << "the level's place in the sequence";
    EXPECT_EQ(b.IsActive(), i < passed);
    if (i < passed) {
      EXPECT_EQ(b.BlockCount(), VisibleNodes(b)) << "a block for every node of the main pattern";
    }
  }
  EXPECT_FALSE(Controller().Revealing());
  const std::string& next = sites[std::min<size_t>(passed, sites.size() - 1)];
  ExpectNear(CameraAt(), Building(next).MiddlePosition() + Controller().cameraOffset);
  EXPECT_TRUE(World::Get().FindObjectOfType<MetaGameUI>()->BuildPanelShowed()) << "nothing to reveal: build at once";
}

INSTANTIATE_TEST_SUITE_P(Map, MapStanding,
                         ::testing::Values(StandingCase{"NonePassed", 0, false}, StandingCase{"FirstPassed", 1, false},
                                           StandingCase{"LastAhead", 1, true}, StandingCase{"AllPassed", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The map builds from the level's own pattern: another pattern in its place is what the map shows, and
// a node whose kind has no model leaves a gap that does not widen the middle.
TEST_F(MapBuildings, ABuildingIsTheLevelsOwnPatternNodeForNode) {
  w.AddFile("Things/Ghost.json", R"({"type": "ThingConfig", "ThingType": "Things/Types/TypeStone"})");
  w.AddFile("Patterns/Meadow/Meadow_1_Cabin.json", R"({"type": "ThingsPatternConfig", "Nodes": [
    {"Thing": "Things/Stone", "Position": [1, 0.25, 2], "Rotation": [0, 90, 0], "Scale": [0.5, 0.5, 0.5]},
    {"Thing": "Things/Ghost", "Position": [-30, 0, -30]},
    {"Thing": "Things/Logs", "Position": [3, 0.75, 2], "Scale": [0.25, 0.5, 0.5]}]})");
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, 1);
  OpenMap(1);
  WorldMapBuilding& cabin = Building("Meadow_1");
  ASSERT_EQ(cabin.BlockCount(), 2);
  Transform& anchor = cabin.itemAnchor->transform();
  Transform& first = *anchor.GetChild(0);
  Transform& second = *anchor.GetChild(1);
  ExpectNear(first.localPosition(), {1, 0.25f, 2});
  ExpectNear(first.localEulerAngles(), {0, 90, 0}, 0.01f);
  ExpectNear(first.localScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(second.localScale(), {0.25f, 0.5f, 0.5f});
  Vec3 own = cabin.transform().position(), p1 = first.position(), p2 = second.position();
  // The span starts at the building's own place and takes in the two blocks, not the ghost at -30.
  Vec3 middle = cabin.MiddlePosition();
  EXPECT_NEAR(middle.x, (std::min({own.x, p1.x, p2.x}) + std::max({own.x, p1.x, p2.x})) / 2, 1e-4f);
  EXPECT_NEAR(middle.z, (std::min({own.z, p1.z, p2.z}) + std::max({own.z, p1.z, p2.z})) / 2, 1e-4f);
  EXPECT_NEAR(middle.y, anchor.position().y, 1e-4f);
}

// After the last biome, the newest building is revealed: hidden at first, it appears after 1 s, the salute
// goes off 0.25 s later, and with no site left to travel to the build button comes 0.35 s after that.
TEST_F(MapBuildings, TheRevealAtTheLastSiteShowsTheBuildButtonWithoutTravel) {
  const std::string& last = Shipped().sites.back();
  const int mapIndex = Shipped().mapIndices.back();
  OpenMap(mapIndex);
  WorldMapBuildingsController& map = Controller();
  ASSERT_TRUE(map.Revealing());
  ASSERT_EQ(map.RevealGroup().size(), 1u);
  EXPECT_EQ(map.RevealGroup()[0], &Building(last));
  EXPECT_EQ(PlayerPrefs::GetInt(MapBuildingSaveController::kPrefsKey), static_cast<int>(Shipped().sites.size()))
      << "the count of buildings seen, stored as the reveal starts";
  Transform& blocks = Building(last).itemAnchor->transform();
  EXPECT_EQ(blocks.localScale(), Vec3(0)) << "hidden until it appears";
  EXPECT_FALSE(CamerasOn());
  EXPECT_FALSE(BuildStep());
  Vec3 camera = CameraAt();

  double appears = SecondsUntil([&] { return blocks.localScale().x > 0; });
  EXPECT_NEAR(appears, 1.0, 0.05);
  auto* salute = map.salutFx.get();
  double salute_at = SecondsUntil([&] { return salute->isPlaying(); });
  EXPECT_NEAR(salute_at, 1.25, 0.05);
  double button = SecondsUntil([&] { return BuildStep(); });
  EXPECT_NEAR(button, 1.6, 0.05) << "0.35 s after the salute";
  EXPECT_TRUE(CamerasOn());
  EXPECT_NEAR(SecondsUntil([&] { return BuildButtonShown(); }), 2.1, 0.05) << "pressable once faded in";
  EXPECT_FALSE(map.Revealing());
  ExpectNear(CameraAt(), camera);  // no site after the last one: the camera stays
  EXPECT_EQ(blocks.localScale(), Vec3(1));
}

// A visit from the last meadow level reveals the second building, then the camera travels to the third
// site: 2 s after the salute, for 1 s, and the button 0.15 s after it arrives.
TEST_F(MapBuildings, TheRevealTravelsToTheNextSiteBeforeTheBuildButton) {
  const std::vector<std::string>& meadow = Shipped().meadow;
  const int last = static_cast<int>(meadow.size()) - 1;
  OpenMap(Shipped().siteIndices[last]);
  WorldMapBuildingsController& map = Controller();
  ASSERT_TRUE(map.Revealing());
  EXPECT_EQ(map.RevealGroup(), std::vector<WorldMapBuilding*>{&Building(meadow[last - 1])});
  ExpectNear(CameraAt(), Building(meadow[last - 1]).MiddlePosition() + map.cameraOffset);
  Vec3 next = Building(meadow[last]).MiddlePosition() + map.cameraOffset;
  Vec3 from = CameraAt();
  double leaves = SecondsUntil([&] { return glm::length(CameraAt() - from) > 1e-3f; });
  EXPECT_NEAR(leaves, 3.25, 0.05);
  double arrives = SecondsUntil([&] { return glm::length(CameraAt() - next) < 1e-3f; });
  EXPECT_NEAR(arrives, 4.25, 0.05);
  EXPECT_FALSE(BuildStep());
  double button = SecondsUntil([&] { return BuildStep(); });
  EXPECT_NEAR(button, 4.4, 0.05);
}

TEST_F(MapBuildings, AClearedCountPlaysTheNewestRevealAgain) {
  const int meadow = static_cast<int>(Shipped().meadow.size());
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, meadow);
  MapBuildingSaveController::Clear();  // the debug panel set a level
  OpenMap(Shipped().MapIndex());
  EXPECT_TRUE(Controller().Revealing());
  EXPECT_EQ(PlayerPrefs::GetInt(MapBuildingSaveController::kPrefsKey), meadow);
}

TEST_F(MapBuildings, LeavingDuringTheRevealDoesNotPlayItAgain) {
  OpenMap(Shipped().MapIndex());
  ASSERT_TRUE(Controller().Revealing());
  w.StepSeconds(0.3);
  bool loaded = false;
  auto sub = Game::LevelsController().OnChange.Subscribe([&] { loaded = true; });
  Game::LevelsController().LoadMapMeta();
  bool came = StepUntil([&] { return loaded; }, 10);
  sub.Unsubscribe();
  ASSERT_TRUE(came);
  w.Step();
  EXPECT_FALSE(Controller().Revealing());
  EXPECT_TRUE(BuildButtonShown() || World::Get().FindObjectOfType<MetaGameUI>()->BuildPanelShowed());
}

TEST_F(MapBuildings, TheBuildButtonCompletesTheMapAtItsPlace) {
  const int mapIndex = Shipped().MapIndex();
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, static_cast<int>(Shipped().meadow.size()));
  StartGame(mapIndex);
  LoadCurrent();
  w.StepSeconds(1);
  EXPECT_EQ(Reported("stage_started").size(), 1u);
  ASSERT_TRUE(Press("BuildButton"));
  const std::string& next = Shipped().names[mapIndex + 1];
  ASSERT_TRUE(StepUntil([&] { return World::Get().activeSceneName() == next; }, 10));
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), mapIndex + 1);
  ASSERT_EQ(Reported("stage_completed").size(), 1u);
  EXPECT_EQ(Reported("stage_completed")[0]["params"]["name"], std::to_string(mapIndex) + "_WorldMap");
}

TEST_F(MapBuildings, TheBuildButtonOfAVisitReturnsToTheLevel) {
  const int visitFrom = Shipped().MapIndex() - 1;
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, Shipped().SitesBefore(visitFrom));
  OpenMap(visitFrom);
  w.StepSeconds(1);
  ASSERT_TRUE(Press("BuildButton"));
  ASSERT_TRUE(StepUntil([&] { return World::Get().activeSceneName() == Shipped().names[visitFrom]; }, 10));
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), visitFrom);
  EXPECT_TRUE(Reported("stage_completed").empty());
}

TEST_F(MapBuildings, MarkersOfBiomesAheadShowTheLevelAtWhichTheyOpen) {
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, static_cast<int>(Shipped().meadow.size()));
  OpenMap(Shipped().MapIndex());
  GameObject* marker = w.Find("EndlessMarker");
  ASSERT_NE(marker, nullptr);
  // The level numbers the player sees leave out the map's places before it.
  const int shownNumber = Shipped().endgameIndex - static_cast<int>(Shipped().mapIndices.size()) + 1;
  EXPECT_EQ(w.Find("EndlessMarkerText")->GetComponent<Text>()->text, "Level " + std::to_string(shownNumber));
}

TEST_F(MapBuildings, TheMarkerOfTheBiomeThePlayerIsInIsOff) {
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, static_cast<int>(Shipped().meadow.size()));
  OpenMap(Shipped().endgameIndex);  // Endless_1: a visit from the endgame biome
  EXPECT_EQ(w.Find("EndlessMarker"), nullptr);
  EXPECT_EQ(Building(Shipped().meadow.back()).IsActive(), true);
  EXPECT_EQ(Building(Shipped().sites.back()).IsActive(), true) << "the last biome's too";
}

}  // namespace
}  // namespace by::test
