#pragma once
// Every JSON file under the assets folder, sorted into configuration assets (a "type"), scenes (an
// "objects" array) and object templates; loading each logs what does not resolve.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "problems.h"

namespace by::check {

struct AssetFiles {
  std::vector<std::string> assets, scenes, templates;  // resource paths without ".json"
  std::map<const Asset*, std::string> pathOf;           // loaded asset -> its resource path
};

// Lists the folder; a file that is not valid JSON is a problem.
AssetFiles ListAssetFiles(Problems& problems);
// Loads every configuration asset; asset names (file names) used twice are problems.
void LoadAssets(AssetFiles& files, Problems& problems);
// Builds every template on its own, switched off; what does not resolve is a problem.
void BuildTemplates(const AssetFiles& files, Problems& problems);
// Builds a scene switched off (nothing wakes) into the cleared world; returns its roots.
std::vector<GameObject*> BuildSceneOff(const std::string& scene, Problems& problems);
// Builds a template switched off into the world as it stands; returns its root (null when missing).
GameObject* BuildTemplateOff(const std::string& path, Problems& problems);

}  // namespace by::check
