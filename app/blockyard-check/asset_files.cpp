/*
 * Sorts the JSON files under the assets folder and loads or builds them to find out what does not
 * resolve. The loaders report trouble through the global log, so each step here is followed by
 * TakeLogged, which turns the logged errors into problems of the file just handled and empties the
 * log. ListAssetFiles comes first, since LoadAssets and BuildTemplates work from its lists.
 * Objects are built switched off, through BuildOff.
 */
#include "asset_files.h"

#include "platform/core/json_limited.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene_builder.h"
#include "platform/core/world.h"

#include <set>

namespace by::check {
namespace {

// Expects a name ending in ".json" and cuts those five characters: "Configs/A.json" becomes
// "Configs/A".
std::string Stem(const std::string& file) { return file.substr(0, file.size() - 5); }

// Loading errors logged since the last call become problems of `file`; `inScene` drops unresolved object
// references, which the scenes that use a template resolve (and are checked there).
void TakeLogged(const std::string& file, Problems& problems, bool inScene = false) {
  for (auto& e : Log::Errors())
    if (!inScene || e.find(": reference \"") == std::string::npos) problems.AddLogged(file, e);
  // Without this, the same errors would be charged to the next file as well.
  Log::Clear();
}

// Template paths that scene files use, also through the templates they use.
void CollectTemplateUses(const json& j, std::set<std::string>& out) {
  if (!j.is_structured()) return;
  if (j.is_object() && j.contains("template") && j["template"].is_string()) {
    std::string path = j["template"].get<std::string>();
    // The path is recorded before its template is searched, so templates that use each other do
    // not recurse forever.
    if (out.insert(path).second)
      if (auto t = Resources::LoadTemplate(path)) CollectTemplateUses(t->root(), out);
  }
  for (auto& v : j) CollectTemplateUses(v, out);
}

// Builds object descriptions as roots, each switched off, and resolves their references.
std::vector<GameObject*> BuildOff(const std::string& file, const std::vector<json>& descs, Problems& problems,
                                  bool inScene = false) {
  SceneBuilder builder(file);
  std::vector<GameObject*> roots;
  for (json d : descs) {
    // Changes the loop's own copy; the caller's descriptions stay as they were.
    if (d.is_object()) d["active"] = false;
    roots.push_back(builder.Build(d, nullptr));
  }
  // Comes after the loop because a reference may point to an object under a root that is built
  // later.
  builder.Finish();
  TakeLogged(file, problems, inScene);
  return roots;
}

}  // namespace

AssetFiles ListAssetFiles(Problems& problems) {
  AssetFiles files;
  for (auto& file : Resources::ListFiles("", ".json")) {
    auto text = Resources::ReadFile(file);
    json doc;
    try {
      doc = ParseJsonLimited(text ? *text : std::string());
    } catch (const std::exception& e) {
      problems.Add(file, std::string("is not JSON: ") + e.what());
      continue;
    }
    if (!doc.is_object()) {
      problems.Add(file, "is not a JSON object");
      continue;
    }
    if (file.rfind("texts/", 0) == 0) continue;  // localisation tables
    // The order of the tests matters: a file with both "type" and "objects" counts as an asset,
    // and one with neither as a template.
    if (doc.contains("type")) files.assets.push_back(Stem(file));
    else if (doc.contains("objects")) files.scenes.push_back(Stem(file));
    else files.templates.push_back(Stem(file));
  }
  return files;
}

void LoadAssets(AssetFiles& files, Problems& problems) {
  std::map<std::string, std::string> byName;
  for (auto& path : files.assets) {
    auto asset = Resources::LoadAsset(path);
    TakeLogged(path + ".json", problems);
    if (asset) files.pathOf[asset.get()] = path;
    // The map keeps the first path for a name, so a second and a third file with that name are
    // both reported against the first.
    auto [it, fresh] = byName.emplace(AssetNameOf(path), path);
    if (!fresh)
      problems.Add(path + ".json", "asset name \"" + it->first + "\" is also the name of " + it->second + ".json");
  }
}

void BuildTemplates(const AssetFiles& files, Problems& problems) {
  std::set<std::string> usedByScenes;
  for (auto& scene : files.scenes)
    if (auto doc = Resources::LoadJson(scene)) CollectTemplateUses(*doc, usedByScenes);
  // Drops what the scan above logged, which would otherwise be charged to the first template
  // below.
  Log::Clear();
  for (auto& path : files.templates) {
    // Each template gets an empty world, so it cannot resolve a reference to an object left by the
    // one before.
    World::Reset();
    if (Resources::LoadTemplate(path))
      BuildOff(path + ".json", {json{{"template", path}}}, problems, usedByScenes.count(path) > 0);
    else
      TakeLogged(path + ".json", problems);
  }
  World::Reset();
}

std::vector<GameObject*> BuildSceneOff(const std::string& scene, Problems& problems) {
  // Roots returned for an earlier scene must not be used after this.
  World::Reset();
  auto doc = Resources::LoadJson(scene);
  TakeLogged(scene + ".json", problems);
  if (!doc || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
    problems.Add(scene + ".json", "a scene needs an \"objects\" array");
    return {};
  }
  return BuildOff(scene + ".json", (*doc)["objects"].get<std::vector<json>>(), problems);
}

GameObject* BuildTemplateOff(const std::string& path, Problems& problems) {
  if (!Resources::LoadTemplate(path)) {
    TakeLogged(path + ".json", problems);
    return nullptr;
  }
  // BuildOff returns one root per description, so with a single description front() is that
  // template's root. The world is not reset, which lets a caller build templates while it is still
  // walking a scene.
  return BuildOff(path + ".json", {json{{"template", path}}}, problems).front();
}

}  // namespace by::check
