/*
 * Works out which kinds of thing a level can yield and reports the patterns that need others.
 * CheckLevelSupply gathers the factories, sites and patterns, Supply collects what can be mined,
 * and Obtainable adds what the factories can make from that. The result is compared with each
 * configured pattern and with the main building's. Only kinds are compared, not amounts, so one
 * source of a kind is enough for any number of uses.
 */
#include "level_supply.h"

#include <algorithm>
#include <functional>
#include <set>

#include "creatures/sheep_controller.h"
#include "mining/mining_zone.h"
#include "mining/mining_zone_solid.h"
#include "platform/core/resources.h"
#include "production/buildable_construction.h"
#include "production/factory_controller.h"
#include "production/things_pattern.h"
#include "production/things_pattern_config.h"

namespace by::check {
namespace {

using Kinds = std::set<const ThingConfig*>;

void VisitTree(GameObject* root, const std::function<void(GameObject&)>& f) {
  root->transform().Visit([&](Transform& t) { f(t.gameObject()); });
}

// Nodes without a thing are skipped and repeats collapse: fifty nodes of two things give two
// kinds.
Kinds KindsOf(const ThingsPatternConfig& config) {
  Kinds kinds;
  for (auto& node : config.Nodes)
    if (node.Thing) kinds.insert(node.Thing.get());
  return kinds;
}

// Entries of a solid field with a weight of zero or less are not counted as a source.
Kinds Mined(Component& c) {
  Kinds kinds;
  if (auto* zone = dynamic_cast<MiningZone*>(&c); zone && zone->thingToSpawn) kinds.insert(zone->thingToSpawn.get());
  if (auto* field = dynamic_cast<MiningZoneSolid*>(&c))
    for (auto& layer : field->levelsGenerationDatas)
      for (auto& entry : layer.ThingsDatas)
        if (entry.ThingConfig && entry.Weight > 0) kinds.insert(entry.ThingConfig.get());
  // A sheep is sheared for its wool.
  if (auto* sheep = dynamic_cast<SheepController*>(&c); sheep && sheep->WoolConfig()) kinds.insert(sheep->WoolConfig().get());
  return kinds;
}

// Template paths among a component's written fields.
void TemplatesNamed(const json& j, std::vector<std::string>& out) {
  // A string counts only if it starts with "Templates/" and the file exists, so other texts are
  // not taken for paths.
  if (j.is_string()) {
    auto s = j.get<std::string>();
    if (s.rfind("Templates/", 0) == 0 && Resources::Exists(s + ".json")) out.push_back(s);
  } else if (j.is_structured()) {
    for (auto& v : j) TemplatesNamed(v, out);
  }
}

struct Factory {
  FactoryController* controller;
  BuildableConstruction* site;  // none: it works from the start
};

// Gathers mined kinds across calls to AddMined. A component can name a template that it spawns
// during play, so its fields are written out as JSON, searched for template paths, and the
// templates found are built and searched in turn. A path enters seen_ before it is built, so a
// template that names itself is not built endlessly.
class Supply {
 public:
  explicit Supply(Problems& problems) : problems_(problems) {}

  // What the objects under `root` can be mined for, templates they name included.
  void AddMined(GameObject* root) {
    VisitTree(root, [&](GameObject& go) {
      for (auto& c : go.components()) {
        auto kinds = Mined(*c);
        mined.insert(kinds.begin(), kinds.end());
        const ComponentType* type = ComponentRegistry::Of(*c);
        // A component without a registered type has no writer, so its fields cannot be searched;
        // its mined kinds are already counted above.
        if (!type) continue;
        std::vector<std::string> named;
        TemplatesNamed(type->write(*c), named);
        for (auto& path : named)
          if (seen_.insert(path).second)
            if (GameObject* spawned = BuildTemplateOff(path, problems_)) AddMined(spawned);
      }
    });
  }

  Kinds mined;

 private:
  Problems& problems_;
  std::set<std::string> seen_;
};

// The construction that switches the factory on: one whose activation list holds the factory or an
// object above it, else the nearest site above it.
BuildableConstruction* SiteOf(FactoryController& factory, const std::vector<BuildableConstruction*>& sites) {
  // The activation lists of all sites are tried before the parents, so a site that lists the
  // factory wins over one that merely contains it. If a site lists "Yard" and the factory stands
  // below "Yard", that site is the answer.
  for (auto* site : sites)
    for (auto& on : site->forActivation)
      for (Transform* t = &factory.transform(); t; t = t->parent())
        if (on && &t->gameObject() == on.get()) return site;
  for (Transform* t = &factory.transform(); t; t = t->parent())
    if (auto* site = t->gameObject().GetComponent<BuildableConstruction>()) return site;
  return nullptr;
}

// True for an empty need, so a factory without inputs passes.
bool Covers(const Kinds& have, const Kinds& need) {
  return std::all_of(need.begin(), need.end(), [&](auto* k) { return have.count(k) > 0; });
}

// A site with no pattern, or with a pattern that has no config yet, does not hold its factory
// back.
bool SiteReady(const BuildableConstruction* site, const Kinds& have) {
  if (!site || site->builtByDefault) return true;
  auto* pattern = site->ThingsPattern();
  return !pattern || !pattern->PatternConfig() || Covers(have, KindsOf(*pattern->PatternConfig()));
}

// Repeats over the factories until a pass adds nothing, so their order does not matter. With wood
// mined, a chair factory that needs planks listed first and a plank factory that needs wood
// second, pass one adds planks, pass two adds chairs and pass three ends the loop. It must end,
// since the set only grows and the recipes name a limited number of kinds.
Kinds Obtainable(Kinds have, const std::vector<Factory>& factories) {
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& f : factories) {
      const auto& config = f.controller->factoryConfig;
      Kinds in;
      for (auto& info : config->InInfos)
        if (info.Thing) in.insert(info.Thing.get());
      // The site must be buildable from what is already obtainable, so a factory whose own site
      // needs its product does not open through itself.
      if (!SiteReady(f.site, have) || !Covers(have, in)) continue;
      for (auto& info : config->OutInfos)
        if (info.Thing && have.insert(info.Thing.get()).second) grew = true;
    }
  }
  return have;
}

// Names from the root down, as in "Level/Yard/Mill", to tell apart objects that share a name.
std::string ObjectPath(const GameObject& go) {
  std::string path = go.name;
  for (auto* p = go.transform().parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
  return path;
}

void ReportMissing(const std::string& file, const std::string& what, const Kinds& need, const Kinds& have,
                   const std::string& levelName, Problems& problems) {
  for (auto* kind : need)
    if (!have.count(kind))
      problems.Add(file, what + " needs " + kind->name + ", which level " + levelName +
                             " can neither mine nor produce");
}

}  // namespace

void CheckLevelSupply(const LevelScene& level, const AssetFiles& files, Problems& problems) {
  std::vector<FactoryController*> controllers;
  std::vector<BuildableConstruction*> sites;
  std::vector<ThingsPattern*> patterns;
  for (auto* root : level.roots)
    VisitTree(root, [&](GameObject& go) {
      if (auto* f = go.GetComponent<FactoryController>()) controllers.push_back(f);
      if (auto* s = go.GetComponent<BuildableConstruction>()) sites.push_back(s);
      if (auto* p = go.GetComponent<ThingsPattern>()) patterns.push_back(p);
    });
  std::vector<Factory> factories;
  for (auto* f : controllers) {
    // Obtainable reads the recipe without a null check, so factories lacking one are reported and
    // kept out of the list.
    if (!f->factoryConfig) {
      problems.Add(level.scene, "object \"" + ObjectPath(f->gameObject()) + "\": a factory without a recipe");
      continue;
    }
    // Done after the walk, because a factory's site may be visited later than the factory.
    factories.push_back({f, SiteOf(*f, sites)});
  }
  Supply supply(problems);
  for (auto* root : level.roots) supply.AddMined(root);
  Kinds have = Obtainable(supply.mined, factories);

  // level.level ends in ".json", which is cut off before the asset name is taken.
  std::string levelName = AssetNameOf(level.level.substr(0, level.level.size() - 5));
  for (auto* p : patterns) {
    if (!p->PatternConfig()) continue;  // the main building's pattern gets its config from the level
    const auto& config = *p->PatternConfig();
    // Looked up by address: a pattern loaded as an asset is reported under its own file, another
    // one under the scene.
    auto it = files.pathOf.find(&config);
    std::string file = it != files.pathOf.end() ? it->second + ".json" : level.scene;
    ReportMissing(file, "pattern \"" + config.name + "\" of " + level.scene + " object \"" +
                            ObjectPath(p->gameObject()) + "\"",
                  KindsOf(config), have, levelName, problems);
  }
  // A missing mainPattern passes silently here, as CheckLevelPlayable reports it; one of another
  // asset type is reported below.
  if (auto main = std::dynamic_pointer_cast<ThingsPatternConfig>(level.mainPattern))
    ReportMissing(level.level, "the main building \"" + main->name + "\"", KindsOf(*main), have, levelName,
                  problems);
  else if (level.mainPattern)
    problems.Add(level.level, "mainPattern \"" + level.mainPattern->name + "\" is not a thing pattern");
}

}  // namespace by::check
