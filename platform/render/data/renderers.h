#pragma once
// What the world is drawn from: boxes. A block is one box, characters, buildings and props are sets of
// boxes on their objects, the ground is a flat tiled box. The renderer reads them each frame.
#include <cstddef>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/serialize.h"

namespace by {

// The procedural surface a box gets on top of its colour.
enum class BlockStyle { Plain, Grass, Dirt, Stone, Wood, Planks, Leaves, Sand, Wool, Brick, Metal, Crystal, Tiles };

template <>
struct EnumNames<BlockStyle> {
  static const std::vector<std::pair<BlockStyle, const char*>>* Get();
};

// One box in its object's local space.
struct Box {
  Vec3 center{0};
  Vec3 size{1};
  Vec4 color{1};
  BlockStyle style = BlockStyle::Plain;
  float patternScale = 1;  // world size of one tile or grain of the style

  template <class D> static void Describe(D& d) {
    d("center", &Box::center);
    d("size", &Box::size);
    d("color", &Box::color);
    d("style", &Box::style);
    d("patternScale", &Box::patternScale);
  }
};

class Renderer : public Component {
 public:
  bool castShadows = true;
  Vec4 tint{1};  // multiplies every colour: hit flashes, fades

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled on a live, active object.
  bool visible() const;

  virtual size_t boxCount() const = 0;
  virtual Box box(size_t i) const = 0;

 protected:
  void OnOwnerActivation(bool active) override;
  void OnComponentDestroyed() override;

 private:
  void Track(bool on);
  bool enabled_ = true;
  int slot_ = -1;
};

// A single box: a block, a thing's cube, a part of a character.
class BoxRenderer : public Renderer {
 public:
  Vec3 size{1};
  Vec3 center{0};
  Vec4 color{1};
  BlockStyle style = BlockStyle::Plain;

  template <class D> static void Describe(D& d) {
    d("size", &BoxRenderer::size);
    d("center", &BoxRenderer::center);
    d("color", &BoxRenderer::color);
    d("style", &BoxRenderer::style);
    d("castShadows", &BoxRenderer::castShadows);
  }
  size_t boxCount() const override { return 1; }
  Box box(size_t) const override { return Box{center, size, color, style, 1}; }
};

// Several boxes sharing one transform: a building, a prop, a fence.
class VoxelModel : public Renderer {
 public:
  std::vector<Box> boxes;

  template <class D> static void Describe(D& d) {
    d("boxes", &VoxelModel::boxes);
    d("castShadows", &VoxelModel::castShadows);
  }
  size_t boxCount() const override { return boxes.size(); }
  Box box(size_t i) const override { return boxes[i]; }
};

// Flat ground whose top is at the object's position, tiled in a checker of two shades of its colour.
class GroundTiles : public Renderer {
 public:
  Vec2 size{20, 20};
  float tileSize = 2;
  float thickness = 0.5f;
  Vec4 color{0.45f, 0.72f, 0.36f, 1};

  GroundTiles() { castShadows = false; }
  template <class D> static void Describe(D& d) {
    d("size", &GroundTiles::size);
    d("tileSize", &GroundTiles::tileSize);
    d("thickness", &GroundTiles::thickness);
    d("color", &GroundTiles::color);
  }
  size_t boxCount() const override { return 1; }
  Box box(size_t) const override;
};

// Renderers on active objects, enabled; those destroyed this frame stay until its end: check visible().
const std::vector<Renderer*>& ActiveRenderers();

}  // namespace by
