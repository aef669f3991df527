#pragma once
// Sizes that layout groups and size fitters ask of elements: a LayoutElement's values first, then what
// the element's content prefers (texts, images, nested groups), else its current rectangle.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/serialize.h"
#include "platform/ui/rect_transform.h"

namespace by {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
template <> struct EnumNames<TextAnchor> { static const std::vector<std::pair<TextAnchor, const char*>>* Get(); };
// 0 ... 1 along x (left to right) and y (bottom to top).
Vec2 AnchorFraction(TextAnchor a);

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  template <class D> static void Describe(D& d) {
    d("left", &Padding::left);
    d("right", &Padding::right);
    d("top", &Padding::top);
    d("bottom", &Padding::bottom);
  }
};

// Content with a natural size.
struct ILayoutSource {
  virtual ~ILayoutSource() = default;
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;  // negative: not set
  float preferredHeight = -1;
  float flexibleWidth = -1;  // share of the space left over, relative to siblings
  float flexibleHeight = -1;

  template <class D> static void Describe(D& d) {
    d("ignoreLayout", &LayoutElement::ignoreLayout);
    d("preferredWidth", &LayoutElement::preferredWidth);
    d("preferredHeight", &LayoutElement::preferredHeight);
    d("flexibleWidth", &LayoutElement::flexibleWidth);
    d("flexibleHeight", &LayoutElement::flexibleHeight);
  }
};

enum class FitMode { Unconstrained, PreferredSize };
template <> struct EnumNames<FitMode> { static const std::vector<std::pair<FitMode, const char*>>* Get(); };

// Sizes its own rectangle to its preferred size (a label's background that grows with the text).
class ContentSizeFitter : public Component {
 public:
  bool DrivesLayout() const override { return true; }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  template <class D> static void Describe(D& d) {
    d("horizontalFit", &ContentSizeFitter::horizontalFit);
    d("verticalFit", &ContentSizeFitter::verticalFit);
  }
  void Fit(RectTransform& rt);
};

namespace layout {
// axis 0: width, 1: height (for the rect's current width).
float PreferredSize(GameObject& go, int axis);
float FlexibleSize(GameObject& go, int axis);
// Active children with a rectangle that take part in layout, in sibling order.
std::vector<RectTransform*> Children(GameObject& parent);
}  // namespace layout

}  // namespace by
