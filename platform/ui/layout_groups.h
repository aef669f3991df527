#pragma once
// Groups that place their children: in a row, in a column, or in a grid of equal cells. They own
// their children's anchors (top left), positions and, where they control it, sizes.
#include "platform/ui/layout.h"

namespace by {

class LayoutGroup : public Behaviour, public ILayoutSource {
 public:
  bool DrivesLayout() const override { return true; }
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children inside `self`'s current rectangle.
  virtual void Arrange(RectTransform& self) = 0;

 protected:
  // Puts a child's rectangle at (x, y) from the group's top left with that size.
  static void Place(RectTransform& child, Vec2 offset, Vec2 size);
};

// Rows (axis 0) and columns (axis 1).
class LineLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;   // sizes come from preferred sizes (and flexible space)
  bool childControlHeight = false;
  bool childForceExpandWidth = false;  // children share all the space along that axis
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void Arrange(RectTransform& self) override;
  float PreferredWidth() override { return Preferred(0, -1); }
  float PreferredHeight(float width) override { return Preferred(1, width); }

 protected:
  explicit LineLayoutGroup(int axis) : axis_(axis) {}
  template <class D, class T> static void DescribeLine(D& d) {
    d("padding", &T::padding);
    d("childAlignment", &T::childAlignment);
    d("spacing", &T::spacing);
    d("childControlWidth", &T::childControlWidth);
    d("childControlHeight", &T::childControlHeight);
    d("childForceExpandWidth", &T::childForceExpandWidth);
    d("childForceExpandHeight", &T::childForceExpandHeight);
    d("reverseArrangement", &T::reverseArrangement);
  }

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float ChildSize(RectTransform& c, int axis) const;
  float Preferred(int axis, float width);
  int axis_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(0) {}
  template <class D> static void Describe(D& d) { DescribeLine<D, HorizontalLayoutGroup>(d); }
};

class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(1) {}
  template <class D> static void Describe(D& d) { DescribeLine<D, VerticalLayoutGroup>(d); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
template <> struct EnumNames<GridConstraint> { static const std::vector<std::pair<GridConstraint, const char*>>* Get(); };

// Cells fill rows left to right, top to bottom.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  template <class D> static void Describe(D& d) {
    d("padding", &GridLayoutGroup::padding);
    d("childAlignment", &GridLayoutGroup::childAlignment);
    d("cellSize", &GridLayoutGroup::cellSize);
    d("spacing", &GridLayoutGroup::spacing);
    d("constraint", &GridLayoutGroup::constraint);
    d("constraintCount", &GridLayoutGroup::constraintCount);
  }
  void Arrange(RectTransform& self) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  // Columns and rows for `count` cells in a rectangle `width` wide.
  glm::ivec2 GridSize(int count, float width) const;
};

}  // namespace by
