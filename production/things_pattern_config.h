#pragma once
// The layout of something built from things: slots ("nodes") that each wait for one thing of a kind at a
// place, rotation and scale, local to the pattern. A node's index in Nodes is its identity in saves.
#include <string>
#include <vector>

#include "core/thing_config.h"
#include "platform/core/registry.h"
#include "production/pattern_stage.h"

namespace by {

// An axis-aligned box given by its corners.
struct PatternBounds {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return size() * 0.5f; }
};

struct ThingsPatternConfig : Asset {
  struct Node {
    ThingConfigPtr Thing;  // nodes without a kind are ignored
    Vec3 Position{0};
    Vec3 Rotation{0};  // Euler degrees
    Vec3 Scale{1};
    template <class D> static void Describe(D& d) {
      d("Thing", &Node::Thing);
      d("Position", &Node::Position);
      d("Rotation", &Node::Rotation);
      d("Scale", &Node::Scale);
    }
  };

  std::vector<Node> Nodes;
  std::string CustomSprite;
  std::string CustomDescription;
  std::vector<PatternStage> Stages;  // build stages of a main building

  // The box spanned by the node positions; an empty box at the origin without nodes.
  PatternBounds CalculateBounds() const;

  template <class D> static void Describe(D& d) {
    d("Nodes", &ThingsPatternConfig::Nodes);
    d("CustomSprite", &ThingsPatternConfig::CustomSprite);
    d("CustomDescription", &ThingsPatternConfig::CustomDescription);
    d("Stages", &ThingsPatternConfig::Stages);
  }
};

using ThingsPatternConfigPtr = std::shared_ptr<ThingsPatternConfig>;

}  // namespace by
