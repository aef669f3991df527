#pragma once
// A factory's recipe and looks: what a cycle consumes and produces, how long a cycle takes, its model.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/resources.h"
#include "production/production_info.h"

namespace by {

struct FactoryConfig : Asset {
  std::string FactoryName;  // display name, localisation key of the label, part of the bonus's key
  std::string FactoryIcon;  // picture for quests and the interface
  float ProductionDelay = 0.5f;
  TemplateRef VisualPrefab;  // the model, with a FactoryVisual
  // Boxes carry no materials: the enchanted look tints the model, the ground takes a colour.
  std::optional<Vec4> VisualEnchantedMaterial;
  Vec4 ArrowColor{1};
  std::optional<Vec4> GroundMaterial;
  std::vector<ProductionInfo> InInfos;
  std::vector<ProductionInfo> OutInfos;
  float InOutDelay = 0.05f;  // game seconds between two hand-overs

  template <class D> static void Describe(D& d) {
    d("FactoryName", &FactoryConfig::FactoryName);
    d("FactoryIcon", &FactoryConfig::FactoryIcon);
    d("ProductionDelay", &FactoryConfig::ProductionDelay);
    d("VisualPrefab", &FactoryConfig::VisualPrefab);
    d("VisualEnchantedMaterial", &FactoryConfig::VisualEnchantedMaterial);
    d("ArrowColor", &FactoryConfig::ArrowColor);
    d("GroundMaterial", &FactoryConfig::GroundMaterial);
    d("InInfos", &FactoryConfig::InInfos);
    d("OutInfos", &FactoryConfig::OutInfos);
    d("InOutDelay", &FactoryConfig::InOutDelay);
  }
};

using FactoryConfigPtr = std::shared_ptr<FactoryConfig>;

}  // namespace by
