#include "content_use.h"

#include <filesystem>
#include <set>

#include "platform/core/registry.h"
#include "platform/core/resources.h"

namespace by::check {
namespace {

namespace fs = std::filesystem;

// Every string value, and every "type": components and assets name their type with it.
void Collect(const json& j, std::set<std::string>& strings, std::set<std::string>& types) {
  if (j.is_string()) strings.insert(j.get<std::string>());
  if (!j.is_structured()) return;
  if (j.is_object() && j.contains("type") && j["type"].is_string()) types.insert(j["type"].get<std::string>());
  for (auto& v : j) Collect(v, strings, types);
}

// Files the game opens by path or by name: those at the top of the folder, the configurations, the
// scenes and the localisation tables.
bool IsRoot(const std::string& file) {
  return file.find('/') == std::string::npos || file.rfind("Configs/", 0) == 0 || file.rfind("Scenes/", 0) == 0 ||
         file.rfind("texts/", 0) == 0;
}

std::string Shown(const std::string& file, const std::string& sourceRoot) {
  const std::string prefix = sourceRoot.empty() ? "" : sourceRoot + "/";
  return !prefix.empty() && file.rfind(prefix, 0) == 0 ? file.substr(prefix.size()) : file;
}

bool IsEngine(const std::string& shownFile) { return shownFile.rfind("platform/", 0) == 0; }

bool IsJson(const std::string& file) { return file.size() > 5 && file.compare(file.size() - 5, 5, ".json") == 0; }

// Every file below the folder, hidden ones aside.
std::set<std::string> ListAll(const std::string& root) {
  std::set<std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.')
      all.insert(fs::relative(e.path(), root).generic_string());
  return all;
}

struct Reached {
  std::set<std::string> files;
  std::set<std::string> types;  // of the components and assets in the files reached
};

// What the roots reach, file by file, through the paths that their strings name.
Reached Walk(const std::set<std::string>& all) {
  Reached r;
  std::vector<std::string> open;
  for (const auto& f : all)
    if (IsRoot(f)) open.push_back(f);
  while (!open.empty()) {
    const std::string file = open.back();
    open.pop_back();
    if (!r.files.insert(file).second || !IsJson(file)) continue;
    auto doc = Resources::LoadJson(file.substr(0, file.size() - 5));
    if (!doc) continue;
    std::set<std::string> strings;
    Collect(*doc, strings, r.types);
    for (const auto& s : strings) {
      if (all.count(s + ".json")) open.push_back(s + ".json");
      else if (all.count(s + ".ogg")) open.push_back(s + ".ogg");  // audio clips are named without it
      else if (all.count(s)) open.push_back(s);
    }
  }
  return r;
}

}  // namespace

std::vector<std::string> CodeAheadOfContent(const std::string& root, const std::string& sourceRoot) {
  const std::set<std::string> all = ListAll(root);
  const Reached reached = Walk(all);
  std::vector<std::string> out;
  for (const ComponentType* t : ComponentRegistry::All()) {
    const std::string file = Shown(t->file, sourceRoot);
    if (!IsEngine(file) && !t->addedByCode && !reached.types.count(t->name))
      out.push_back("component " + t->name + " (" + file + "): no shipped scene or template uses it");
  }
  for (const auto& f : all)
    if (!reached.files.count(f)) out.push_back(f + ": no shipped scene, configuration or asset reaches it");
  return out;
}

}  // namespace by::check

