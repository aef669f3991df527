/*
 * Collects the save keys of a biome level by level, then reports those that two levels share.
 * AddLevel is called for each level first and Report last, with keptUsers_ carrying the keys
 * between them.
 */
#include "save_keys.h"

#include "core/savable_object_base.h"
#include "things/back_pack_controller.h"

namespace by::check {
namespace {

// Record kinds that the save system drops when a level is finished.
bool DroppedAtLevelEnd(const std::string& kind) { return kind == "BackPackController" || kind == "MiningZoneSolid"; }

// A backpack counts only while its savable flag is set; other components always count.
bool Saves(const Component& c) {
  auto* pack = dynamic_cast<const BackPackController*>(&c);
  return !pack || pack->savable;
}

}  // namespace

void BiomeSaveKeys::AddLevel(const LevelScene& level, Problems& problems) {
  std::map<std::string, int> inLevel;
  auto add = [&](const std::string& kind, const std::string& key) {
    std::string id = kind + " \"" + key + "\"";
    // Testing for exactly 2 reports a key once however often it recurs. Testing for 1 below lists
    // the scene once per level.
    if (++inLevel[id] == 2) problems.Add(level.scene, "save key of " + id + " is used more than once");
    if (!DroppedAtLevelEnd(kind) && inLevel[id] == 1) keptUsers_[id].push_back(level.scene);
  };
  for (auto* root : level.roots)
    root->transform().Visit([&](Transform& t) {
      for (auto& c : t.gameObject().components()) {
        auto* saver = dynamic_cast<SavableObjectBase*>(c.get());
        std::string key = saver ? saver->GetSaveName() : std::string();
        if (saver && !key.empty() && Saves(*c)) add(ComponentRegistry::NameOf(*c), key);
      }
    });
  if (level.mainPattern) add("ThingsPattern", level.mainPattern->name);
}

void BiomeSaveKeys::Report(const std::string& biome, Problems& problems) const {
  // The first user is the reference: for scenes A, B and C, both B and C are reported against A.
  for (auto& [id, files] : keptUsers_)
    for (size_t i = 1; i < files.size(); ++i)
      problems.Add(files[i], "save key of " + id + " is also used by " + files[0] + " in biome " + biome);
}

}  // namespace by::check
