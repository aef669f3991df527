#pragma once
// One kind of a factory's recipe drawn beside its pile: the kind's icon, an arrow in or out, and the
// count a cycle takes or gives when it is more than one.
#include "platform/core/behaviour.h"
#include "production/production_info.h"

namespace by {

class Image;
class Text;

class FactoryIcon : public Behaviour {
 public:
  Ref<Image> sprite;
  Ref<Image> inArrowSprite;
  Ref<Image> outArrowSprite;
  Ref<Text> textMesh;

  template <class D> static void Describe(D& d) {
    d("sprite", &FactoryIcon::sprite);
    d("inArrowSprite", &FactoryIcon::inArrowSprite);
    d("outArrowSprite", &FactoryIcon::outArrowSprite);
    d("textMesh", &FactoryIcon::textMesh);
  }

  void Initialize(const ProductionInfo& info, bool input, Vec4 arrowColor);
};

// Candidate icon positions, relative to the factory, for a side with Count kinds.
struct FactoryVisualIconPosition {
  std::string name;  // editor label
  std::vector<Vec3> Positions;
  int Count() const { return static_cast<int>(Positions.size()); }
  template <class D> static void Describe(D& d) {
    d("name", &FactoryVisualIconPosition::name);
    d("Positions", &FactoryVisualIconPosition::Positions);
  }
};

}  // namespace by
