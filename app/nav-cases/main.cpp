// Runs the navigation cases on the fixture level and prints the answers as one JSON line: the native and
// the browser build run the same program, and the browser test compares their lines.
//   nav-cases [FIXTURE CASES]   (defaults: the files beside the navigation tests)
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/colliders.h"

namespace {

using json = nlohmann::json;
using by::Vec3;

// Gives nothing both when the file can't be opened and when its text isn't JSON, so main tests for
// either in one go.
std::optional<json> ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // The false turns exceptions off: bad syntax comes back as a discarded value.
  json doc = json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

Vec3 VecOf(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }
json JsonOf(Vec3 v) { return json::array({v.x, v.y, v.z}); }

const char* StatusName(by::NavPathStatus s) {
  switch (s) {
    case by::NavPathStatus::Complete: return "Complete";
    case by::NavPathStatus::Partial: return "Partial";
    case by::NavPathStatus::Invalid: break;
  }
  return "Invalid";
}

by::GameObject* AddBlock(Vec3 at) {
  by::GameObject* go = by::World::Get().CreateObject("Block");
  go->transform().SetPosition(at);
  go->AddComponent<by::BoxCollider>();
  go->AddComponent<by::NavMeshObstacle>()->carving = true;
  return go;
}

// A "nearest" or "path" step is a query and returns at once. Any other step runs its block,
// unblock and frames in that order, so one step can add a block and then let frames pass, and it
// is echoed as its own answer.
json RunStep(const json& step, std::vector<by::GameObject*>& blocks) {
  if (step.contains("nearest")) {
    // at() throws on a missing radius before the answer below reads it unchecked; a search that
    // finds nothing gives a null point.
    auto hit = by::NavMesh::SamplePosition(VecOf(step["nearest"]), step.at("radius").get<float>());
    return {{"nearest", step["nearest"]}, {"radius", step["radius"]}, {"point", hit ? JsonOf(*hit) : json()}};
  }
  if (step.contains("path")) {
    by::NavMeshPath path;
    by::NavMesh::CalculatePath(VecOf(step["path"][0]), VecOf(step["path"][1]), path);
    json corners = json::array();
    for (Vec3 c : path.corners) corners.push_back(JsonOf(c));
    return {{"path", step["path"]}, {"status", StatusName(path.status)}, {"corners", corners}};
  }
  if (step.contains("block")) blocks.push_back(AddBlock(VecOf(step["block"])));
  // The number counts blocks from 0 in the order they were added. A destroyed block keeps its
  // slot: after unblock 0, the second block is still 1.
  if (step.contains("unblock")) by::World::Get().Destroy(blocks.at(step["unblock"].get<size_t>()));
  if (step.contains("frames"))
    for (int i = 0; i < step["frames"].get<int>(); ++i) by::World::Get().Step(1.0 / 60);
  return step;
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments count only as a pair; with just one, both defaults are used.
  const std::string fixture = argc > 2 ? argv[1] : BLOCKYARD_NAV_CASES_DIR "/nav_fixture.json";
  const std::string cases = argc > 2 ? argv[2] : BLOCKYARD_NAV_CASES_DIR "/nav_cases.json";
  auto level = ReadJson(fixture);
  auto steps = ReadJson(cases);
  if (!level || !steps) {
    std::fprintf(stderr, "nav-cases: can't read %s or %s\n", fixture.c_str(), cases.c_str());
    return 2;
  }
  by::World::Get().BuildScene("NavFixture", fixture, *level);
  std::vector<by::GameObject*> blocks;
  json answers = json::array();
  // A JSON error in a step ends the run with 2 before the answers line is printed.
  try {
    for (const json& step : (*steps)["steps"]) answers.push_back(RunStep(step, blocks));
  } catch (const json::exception& e) {
    std::fprintf(stderr, "nav-cases: a step of %s is malformed: %s\n", cases.c_str(), e.what());
    return 2;
  }
  std::printf("nav-cases %s\n", json{{"answers", answers}}.dump().c_str());
  return 0;
}
