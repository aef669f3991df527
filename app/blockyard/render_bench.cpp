/*
 * Times the renderer without a window and prints the figures. RunRenderBench makes an offscreen
 * context, measures a scene generated as JSON text, then measures the shipped world map. Both go
 * through the one shared World, which is reset after each so that neither scene is drawn with the
 * other. Builds without a window, and browser builds, get a version that only prints a message and
 * returns 1.
 */
#include "app/blockyard/render_bench.h"

#include <cstdio>

#if defined(BLOCKYARD_HAS_WINDOW) && !defined(__EMSCRIPTEN__)
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/nuvoro_app.h"
#include "core/player_data.h"
#include "platform/backend/frame/frame_builder.h"
#include "platform/core/resources.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"
#include "worldmap/map_building_save_controller.h"
#include "worldmap/world_map_building.h"
#include "platform/backend/glfw/frame_png.h"
#include "platform/core/world.h"
#include "platform/render/data/screen.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/gl/screenshot.h"

namespace by {
namespace {

constexpr int kWidth = 540, kHeight = 960;
// The warm-up frames are drawn like the rest but their times are dropped; the figures come from
// the 300 that follow.
constexpr int kWarmUpFrames = 20, kFrames = 300;

// Block fields in front of the level camera: six fields of 10 x 10 blocks, six high (3,600, of which over 3,000 in view), of four kinds.
std::string BenchScene() {
  struct Kind {
    const char* style;
    const char* color;
  };
  const Kind kinds[] = {{"Stone", "[0.6, 0.62, 0.66, 1]"}, {"Wood", "[0.72, 0.5, 0.3, 1]"},
                        {"Wool", "[0.95, 0.94, 0.9, 1]"}, {"Grass", "[0.42, 0.72, 0.3, 1]"}};
  // The objects array is left open here. Each block adds an entry that begins with a comma, and
  // the return closes the text.
  std::string s = R"({"objects": [
    {"name": "Look", "components": [{"type": "SceneRenderSettings", "settings": {"fogStartDistance": 30,
      "fogEndDistance": 90}}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 11, -8], "rotation": [52, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 200}]},
    {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "intensity": 1}]},
    {"name": "Ground", "components": [{"type": "GroundTiles", "size": [80, 80], "tileSize": 2}]})";
  const float block = 0.4f;
  int n = 0;
  for (int field = 0; field < 6; ++field) {
    // Two columns by three rows. Field 3 starts at x 0.3 and z 2.8 with kind 3, Grass; field 4
    // starts the third row at z 7.2 and is Stone again. A field is 4 wide and the next starts 4.4
    // further on, which leaves a gap of one block.
    float x0 = (field % 2 == 0 ? -4.1f : 0.3f), z0 = -1.6f + static_cast<float>(field / 2) * 4.4f;
    const Kind& kind = kinds[field % 4];
    for (int y = 0; y < 6; ++y)
      for (int z = 0; z < 10; ++z)
        for (int x = 0; x < 10; ++x) {
          char buf[320];
          // An entry must fit the buffer: snprintf would cut a longer one, and the scene would no
          // longer parse.
          std::snprintf(buf, sizeof buf,
                        R"(, {"name": "B%d", "position": [%.3f, %.3f, %.3f], "components": [{"type": "BoxRenderer",)"
                        R"( "size": [%.2f, %.2f, %.2f], "style": "%s", "color": %s}]})",
                        n++, x0 + x * block, block * (y + 0.5f), z0 + z * block, block, block, block, kind.style,
                        kind.color);
          s += buf;
        }
  }
  return s + "]}";
}

// A bridge race at its busiest, as its camera sees it with a 40 m stack in frame: three islands over water
// with five bridges of ten steps, four racers each carrying a column of 200 blocks, 100 blocks on each island.
std::string RaceBenchScene() {
  std::string s = R"({"objects": [
    {"name": "Look", "components": [{"type": "SceneRenderSettings", "settings": {"fogStartDistance": 70,
      "fogEndDistance": 150}}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 38, -34], "rotation": [38, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 260}]},
    {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "intensity": 1}]},
    {"name": "Water", "position": [0, -3, 30], "components": [{"type": "BoxRenderer", "size": [120, 0.2, 160],
      "color": [0.2, 0.45, 0.75, 1]}]})";
  const char* colours[] = {"[0.2, 0.45, 0.95, 1]", "[0.9, 0.22, 0.2, 1]", "[0.25, 0.75, 0.3, 1]", "[0.97, 0.8, 0.2, 1]"};
  char buf[360];
  // Appends one box, given its centre and size. It has the same limit as above: the entry must fit
  // buf.
  auto add = [&](const char* name, float x, float y, float z, float sx, float sy, float sz, const char* colour) {
    std::snprintf(buf, sizeof buf,
                  R"(, {"name": "%s", "position": [%.3f, %.3f, %.3f], "components": [{"type": "BoxRenderer",)"
                  R"( "size": [%.2f, %.2f, %.2f], "color": %s}]})",
                  name, x, y, z, sx, sy, sz, colour);
    s += buf;
  };
  // Centred at z 0, 25 and 50 and 16 deep, the islands span -8 to 8, 17 to 33 and 42 to 58. Their
  // tops lie at y 0.
  for (int island = 0; island < 3; ++island) add("Island", 0, -1, island * 25.f, 22, 2, 16, "[0.46, 0.72, 0.34, 1]");
  // The x of each bridge and the z of its first step, which is the far edge of an island. Ten
  // steps one apart run from 8 to 17, where the next island begins.
  const float bridges[][2] = {{-5, 8}, {5, 8}, {-5, 33}, {5, 33}, {0, 58}};
  for (int b = 0; b < 5; ++b)
    for (int step = 0; step < 10; ++step)
      add("Step", bridges[b][0], 0.25f, bridges[b][1] + step, 1, 0.5f, 0.8f, colours[(b + step / 4) % 4]);
  for (int racer = 0; racer < 4; ++racer) {
    // The racers stand at x -6, -2, 2 and 6 on the middle island.
    float x = -6 + racer * 4.f, z = 20;
    add("Racer", x, 0.9f, z, 0.6f, 1.8f, 0.4f, colours[racer]);
    for (int block = 0; block < 200; ++block) add("Carried", x, 1.2f + block * 0.44f, z - 0.45f, 0.6f, 0.3f, 0.48f, colours[racer]);
  }
  // The units digit picks the column, the tens the row, the hundreds the island. Item 237 lies at
  // x 5 and z 47.9, on the third island.
  for (int item = 0; item < 300; ++item)
    add("Ground", -9 + (item % 10) * 2.f, 0.15f, -6 + (item / 10 % 10) * 1.3f + (item / 100) * 25.f, 0.7f, 0.35f,
        0.56f, colours[item % 4]);
  return s + "]}";
}

// Nearest rank in a sorted copy: with 300 values, p 0.95 gives index 284 and p 1 gives 299. The
// list must not be empty.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// Steps and draws the world's scene, then prints its figures under the title.
void Measure(const char* title, const gl::OffscreenContext& context, const std::string& screenshot) {
  gl::SceneRenderer renderer;
  FrameDrawList frame;
  std::vector<double> ms;
  using Clock = std::chrono::steady_clock;
  World& world = World::Get();
  for (int i = 0; i < kWarmUpFrames + kFrames; ++i) {
    // The time covers the world's step, building the draw list and drawing it, up to the end of
    // glFinish.
    auto start = Clock::now();
    world.Step(1.0 / 60);
    BuildFrame(kHeight, frame);
    renderer.Render(frame, gl::RenderTarget{kWidth, kHeight, 1});
    glFinish();  // the frame is done when its pixels are
    double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (i >= kWarmUpFrames) ms.push_back(elapsed);
  }
  // The picture is of the last measured frame, taken after the loop so that reading pixels does
  // not count in the times.
  if (!screenshot.empty()) WritePng(screenshot, gl::ReadFrame(kWidth, kHeight));
  const gl::RenderStats& st = renderer.stats();
  double mean = 0;
  for (double m : ms) mean += m / static_cast<double>(ms.size());
  std::printf("render bench, %s: %s, %d x %d, %d frames\n", title, context.renderer().c_str(), kWidth, kHeight, kFrames);
  std::printf("  boxes in view %d: drawn %d, enclosed %d; culled %d; shadow casters %d\n", st.boxes + st.enclosed,
              st.boxes, st.enclosed, st.culled, st.shadowCasters);
  std::printf("  frame ms: median %.2f  p95 %.2f  mean %.2f  min %.2f  max %.2f\n", Percentile(ms, 0.5),
              Percentile(ms, 0.95), mean, Percentile(ms, 0), Percentile(ms, 1));
}

// "level.png" for a screenshot path "level.png" and the suffix "-map": "level-map.png".
std::string WithSuffix(const std::string& path, const char* suffix) {
  // An empty path means no screenshot was asked for and must stay empty, or Measure would write a
  // file named by the suffix alone.
  if (path.empty()) return path;
  std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + suffix + p.extension().string())).string();
}

// The shipped world map at its last place in the sequence, so every building of every game biome stands,
// its reveals seen; the game's services run on a data folder of their own, removed afterwards.
bool MeasureFullMap(const RunOptions& o, const gl::OffscreenContext& context) {
  if (!o.assetsDir.empty()) Resources::SetRoot(o.assetsDir);
  // A writable array, because mkdtemp replaces the X characters in place.
  char dir[] = "/tmp/blockyard-bench-XXXXXX";
  if (!mkdtemp(dir) || !Resources::Exists("Scenes/WorldMap.json")) {
    std::fprintf(stderr, "blockyard: --bench-render: no world map to draw\n");
    return false;
  }
  // Set before the services start, so that they work on the temporary folder and not on the
  // player's own data.
  DataFolder::SetPath(dir);
  NuvoroApp::init();
  Game::Init();
  // index runs on across biomes and counts null entries too, because it is a position in the whole
  // sequence. Two biomes of one building level and one map each give lastMap 3 and buildings 2.
  int index = 0, lastMap = -1, buildings = 0;
  for (auto& biom : Game::LevelsController().GameBioms())
    for (auto& level : biom->Levels) {
      if (level && level->GameType == GameType::MapMeta) lastMap = index;
      if (level && level->GameType == GameType::BuildingGame) ++buildings;
      ++index;
    }
  // This and the preference below are in place before the scene is built, so its objects start
  // from the finished state.
  Game::PlayerData().SetCurrentLevelIndex(lastMap);
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, buildings);
  if (auto doc = Resources::LoadJson("Scenes/WorldMap"))
    World::Get().BuildScene("WorldMap", "Scenes/WorldMap.json", *doc);
  for (int i = 0; i < 60; ++i) World::Get().Step(1.0 / 60);  // the income buttons fade in
  // Printed beside the number of building levels, so a reader can tell whether the full map was
  // measured.
  int standing = 0;
  for (WorldMapBuilding* b : World::Get().FindObjectsOfType<WorldMapBuilding>())
    if (b->IsActive()) ++standing;
  std::printf("world map: %d of %d building levels standing\n", standing, buildings);
  Measure("the world map with every building", context, WithSuffix(o.screenshotPath, "-map"));
  // The world goes before its data folder, so none of its objects is left running on a removed
  // folder.
  World::Reset();
  std::filesystem::remove_all(dir);
  return true;
}

}  // namespace

// Returns 0 when both the chosen scene and the world map were measured, 1 when there is no context
// or no map.
int RunRenderBench(const RunOptions& o) {
  std::string error;
  auto context = gl::OffscreenContext::Create(kWidth, kHeight, error);
  if (!context) {
    std::fprintf(stderr, "blockyard: --bench-render needs OpenGL ES 3.0: %s\n", error.c_str());
    return 1;
  }
  Screen::SetSize(kWidth, kHeight);
  World& world = World::Get();
  const bool race = o.benchScene == "race";
  world.BuildScene("RenderBench", "RenderBench.json", nlohmann::json::parse(race ? RaceBenchScene() : BenchScene()));
  world.Step(1.0 / 60);
  Measure(race ? "bridge race" : "block fields", *context, o.screenshotPath);
  // Clears the generated scene, which would otherwise be drawn and timed along with the map.
  World::Reset();
  // The map is measured whichever scene was chosen.
  return MeasureFullMap(o, *context) ? 0 : 1;
}

}  // namespace by

#else

namespace by {

// Keeps the same signature, so callers need no build condition of their own.
int RunRenderBench(const RunOptions&) {
  std::fprintf(stderr, "blockyard: built without the renderer; --bench-render is not available\n");
  return 1;
}

}  // namespace by
#endif
