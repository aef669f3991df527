#pragma once
// Content loaded by path from assets/: configuration assets, templates, scenes, texts, pictures.
// "Configs/RewardedConfig" is assets/Configs/RewardedConfig.json. Tests may lay files over the folder.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/registry.h"

namespace by {

// A template: an object description instantiated by name ("Templates/Player").
class Template {
 public:
  Template(std::string path, json root);
  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }  // the last part of the path
  const json& root() const { return root_; }

 private:
  std::string path_, name_;
  json root_;
};
using TemplateRef = std::shared_ptr<const Template>;

class Resources {
 public:
  static void SetRoot(const std::string& dir);
  static const std::string& Root();
  // Text of a file below the root ("texts/en.json"), overlays first.
  static std::optional<std::string> ReadFile(const std::string& relativePath);
  static bool Exists(const std::string& relativePath);
  // Files of a folder below the root, relative paths, sorted; overlays included.
  static std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);
  // A JSON document at path + ".json"; null and an error logged when missing or broken.
  static std::optional<json> LoadJson(const std::string& path);

  static std::shared_ptr<Asset> LoadAsset(const std::string& path);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
  }
  static TemplateRef LoadTemplate(const std::string& path);

  // Test fixtures: a file that hides the one on disk (or stands alone).
  static void Overlay(const std::string& relativePath, const std::string& text);
  static void ClearOverlays();
  static void ClearCache();
};

std::string AssetNameOf(const std::string& path);

template <>
struct Codec<TemplateRef> {
  static void Read(const json& j, TemplateRef& v, ReadContext& ctx);
  static json Write(const TemplateRef& v) { return v ? json(v->path()) : json(); }
};

}  // namespace by
