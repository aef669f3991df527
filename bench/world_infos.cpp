// One frame of the level's world-anchored interface on a phone screen: forty elements on world points and
// ten construction sites with a board of counters each, all projected through the main camera and laid
// out, the boards' counts brought up to date. The world holds nothing else, so the frame is the
// interface's own cost.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/render/data/screen.h"
#include "ui/ui_object_infos_panel.h"
#include "ui/ui_things_pattern_info_element.h"

namespace by {
namespace {

constexpr int kSites = 10;
constexpr int kLooseElements = 40;

// Describes one site: an info component that names its target pattern, and a child object that
// carries that pattern.
nlohmann::json Site(int i) {
  nlohmann::json nodes = nlohmann::json::array();
  // All eight nodes ask for the same thing, so a board needs one counter; the check in
  // BM_WorldInfosFrame counts on this.
  for (int n = 0; n < 8; ++n) nodes.push_back({{"Thing", "Things/Stone"}, {"Position", {n, 0, 0}}});
  std::string name = "Site" + std::to_string(i);
  // Two rows of five, 8 apart in x and 10 in z: site 7 stands at (0, 0, 10). The site's name goes
  // into the pattern's name, so each targetPattern matches its own child.
  return {{"name", name},
          {"position", {(i % 5) * 8 - 16, 0, (i / 5) * 10}},
          {"components",
           {{{"type", "UiThingsPatternInfo"},
             {"targetPattern", name + "Pattern"},
             {"elementPrefab", "Templates/UI/ThingsNeeded"}}}},
          {"children",
           {{{"name", name + "Pattern"},
             {"components", {{{"type", "ThingsPattern"}, {"patternConfig", {{"name", name}, {"Nodes", nodes}}}}}}}}}};
}

nlohmann::json Scene() {
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "Things"}, {"components", {{{"type", "ThingsPositionManager"}}}}});
  objects.push_back({{"name", "MainCamera"},
                     {"position", {0, 14, -16}},
                     {"rotation", {40, 0, 0}},
                     {"components", {{{"type", "Camera"}}}}});
  objects.push_back({{"name", "WorldInfos"}, {"template", "Templates/UI/WorldInfos"}});
  for (int i = 0; i < kSites; ++i) objects.push_back(Site(i));
  // The benchmark finds these points again by name. Point 7 lies at (-8, 1, 4).
  for (int i = 0; i < kLooseElements; ++i)
    objects.push_back({{"name", "Point" + std::to_string(i)}, {"position", {i - 15, 1, (i % 3) * 4}}});
  return {{"objects", objects}};
}

void BM_WorldInfosFrame(benchmark::State& state) {
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  // Set before the scene is built, so that no frame is laid out at another size.
  Screen::SetSize(390, 844);
  World::Get().BuildScene("Bench", "Bench.json", Scene());
  World::Get().Step(1.0 / 60);
  auto* panel = World::Get().FindObjectOfType<UiObjectInfosPanel>();
  TemplateRef element = Resources::LoadTemplate("Templates/UI/ThingCounter");
  // The alternating last argument gives 20 elements each setting.
  for (int i = 0; i < kLooseElements; ++i)
    panel->AddElement(element, &World::Get().Find("Point" + std::to_string(i))->transform(), i % 2 == 0);
  // A second untimed frame lets the new elements settle before they are counted and timed.
  World::Get().Step(1.0 / 60);
  size_t counters = 0;
  for (auto* board : World::Get().FindObjectsOfType<UiThingsPatternInfoElement>()) counters += board->Counters().size();
  // Expects 50 tracked elements, the 40 added above and one per site, and one counter per board.
  // Anything else would time a different amount of work, so the run is reported as an error.
  if (panel->TrackedElements().size() != kLooseElements + kSites || counters != kSites) {
    state.SkipWithError("the scene does not hold the elements and counters measured");
    return;
  }
  for (auto _ : state) World::Get().Step(1.0 / 60);
  state.counters["elements"] = static_cast<double>(panel->TrackedElements().size());
  state.counters["counters"] = static_cast<double>(counters);
  World::Reset();
  Game::ResetForTests();
}
BENCHMARK(BM_WorldInfosFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace by
