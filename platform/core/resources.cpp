/*
 * Finds content by relative path and turns it into cached assets and templates. LoadAsset and
 * LoadTemplate look in their own cache first, then go through LoadJson to ReadFile, where an
 * overlay wins over the disk. Everything shares one static State. Changing the root or the
 * overlays empties both caches, so the next load sees the new content.
 */
#include "platform/core/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/json_limited.h"
#include "platform/core/log.h"

namespace by {
namespace fs = std::filesystem;
namespace {
struct State {
  std::string root = BLOCKYARD_ASSETS_DIR;
  std::map<std::string, std::string> overlays;
  std::map<std::string, std::shared_ptr<Asset>> assets;
  std::map<std::string, TemplateRef> templates;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

// name_ is computed from path_, not from the moved-from parameter; this relies on path_ being
// declared before name_.
Template::Template(std::string path, json root) : path_(std::move(path)), name_(AssetNameOf(path_)), root_(std::move(root)) {}

// "Configs/RewardedConfig" gives "RewardedConfig"; a path without a slash is returned whole. An
// extension would stay in the name, so callers pass paths without one.
std::string AssetNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Resources::SetRoot(const std::string& dir) {
  S().root = dir;
  ClearCache();
}
const std::string& Resources::Root() { return S().root; }

std::optional<std::string> Resources::ReadFile(const std::string& rel) {
  auto it = S().overlays.find(rel);
  if (it != S().overlays.end()) return it->second;
  std::ifstream f(fs::path(S().root) / rel, std::ios::binary);
  if (!f) return std::nullopt;
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool Resources::Exists(const std::string& rel) {
  return S().overlays.count(rel) || fs::is_regular_file(fs::path(S().root) / rel);
}

std::vector<std::string> Resources::ListFiles(const std::string& folder, const std::string& ext) {
  std::vector<std::string> out;
  std::string prefix = folder.empty() ? "" : folder + "/";
  for (auto& [k, v] : S().overlays)
    if (k.rfind(prefix, 0) == 0 && k.size() >= ext.size() && k.compare(k.size() - ext.size(), ext.size(), ext) == 0)
      out.push_back(k);
  // With the error code, a folder that does not exist on disk counts as empty instead of throwing,
  // so overlays alone can fill it.
  std::error_code ec;
  fs::path base = fs::path(S().root) / folder;
  if (fs::is_directory(base, ec))
    for (auto& e : fs::recursive_directory_iterator(base, ec))
      if (e.is_regular_file() && e.path().extension() == ext)
        out.push_back(prefix + fs::relative(e.path(), base).generic_string());
  std::sort(out.begin(), out.end());
  // A file that is both on disk and overlaid was added twice; sorting first puts the equal paths
  // side by side for unique.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::optional<json> Resources::LoadJson(const std::string& path) {
  auto text = ReadFile(path + ".json");
  if (!text) {
    Log::Error("Resource not found: " + path);
    return std::nullopt;
  }
  try {
    return ParseJsonLimited(*text);
  } catch (const std::exception& e) {
    Log::Error("Resource " + path + ".json is not valid JSON: " + e.what());
    return std::nullopt;
  }
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
  auto& cache = S().assets;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto doc = LoadJson(path);
  // Failures are not cached: a later request for the same path tries again and logs again.
  if (!doc) return nullptr;
  std::string type = doc->value("type", std::string());
  const AssetType* t = AssetRegistry::Find(type);
  if (!t) {
    Log::Error(path + ".json: unknown asset type \"" + type + "\"");
    return nullptr;
  }
  auto asset = t->create();
  asset->name = AssetNameOf(path);
  cache[path] = asset;  // before reading, so that assets may refer to each other
  std::vector<std::string> errors;
  ReadContext ctx;
  ctx.file = path + ".json";
  ctx.object = asset->name;
  ctx.strict = true;
  ctx.errors = &errors;
  // An exception while reading is recorded but does not reject the asset: it stays cached and is
  // returned with whatever fields were set before.
  try {
    t->read(*asset, *doc, ctx);
  } catch (const std::exception& e) {
    ctx.Error(e.what());
  }
  return asset;
}

std::shared_ptr<Asset> LoadAssetByPath(const std::string& path) { return Resources::LoadAsset(path); }

TemplateRef Resources::LoadTemplate(const std::string& path) {
  auto& cache = S().templates;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto doc = LoadJson(path);
  if (!doc) return nullptr;
  auto t = std::make_shared<const Template>(path, std::move(*doc));
  cache[path] = t;
  return t;
}

void Resources::Overlay(const std::string& rel, const std::string& text) {
  S().overlays[rel] = text;
  ClearCache();
}

void Resources::ClearOverlays() {
  S().overlays.clear();
  ClearCache();
}

// Assets still held by a shared_ptr elsewhere live on, but a later load of their path makes a new
// object. Weak references to assets that only the cache held expire here.
void Resources::ClearCache() {
  S().assets.clear();
  S().templates.clear();
}

// Null and an empty string both mean "no template" and are not errors; a path that fails to load
// leaves v null and is reported.
void Codec<TemplateRef>::Read(const json& j, TemplateRef& v, ReadContext& ctx) {
  v = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) throw FieldError("expected a template path");
  if (j.get<std::string>().empty()) return;
  v = Resources::LoadTemplate(j.get<std::string>());
  if (!v) ctx.Error("template \"" + j.get<std::string>() + "\" was not found");
}

}  // namespace by
