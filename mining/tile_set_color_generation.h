#pragma once
// Builds a level's layout from a picture: every pixel becomes the object whose colour is closest to it,
// laid out on the ground around the generator (the picture seen from above, +Z up).
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace by {

struct Picture;

class TileSetColorGeneration : public Behaviour {
 public:
  struct ObjectForColoringOptions {
    TemplateRef ObjectForColoring;  // none: pixels of this colour stay empty
    Vec4 Color{1};
    template <class D> static void Describe(D& d) {
      d("ObjectForColoring", &ObjectForColoringOptions::ObjectForColoring);
      d("Color", &ObjectForColoringOptions::Color);
    }
  };

  std::vector<ObjectForColoringOptions> objects;
  std::vector<std::string> images;  // PNG paths below assets/; one is chosen at random
  Vec2 tileSize{1};

  template <class D> static void Describe(D& d) {
    d("objects", &TileSetColorGeneration::objects);
    d("images", &TileSetColorGeneration::images);
    d("tileSize", &TileSetColorGeneration::tileSize);
  }

  const std::string& Image() const { return image_; }
  // What it laid, in pixel order: the tiles have no parent.
  const std::vector<Ref<GameObject>>& Tiles() const { return tiles_; }
  // The option whose colour is nearest (mean absolute difference of red, green and blue); the first one
  // when none is nearer than 1.
  const ObjectForColoringOptions* ClosestOption(Vec4 color) const;

 protected:
  void Awake() override;

 private:
  void Build(const Picture& picture);

  std::string image_;
  std::vector<Ref<GameObject>> tiles_;
};

}  // namespace by
