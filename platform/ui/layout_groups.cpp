/*
 * Places a parent's children in a line or a grid by writing their anchors, sizes and positions.
 * Arrange gathers the children, measures them, aligns the whole block inside the padding and calls
 * Place for each; the Preferred functions use the same rules to tell an outer layout how much room
 * the group wants. Offsets run right and down from the parent's top left corner until Place
 * converts them.
 */
#include "platform/ui/layout_groups.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"

namespace by {

const std::vector<std::pair<GridConstraint, const char*>>* EnumNames<GridConstraint>::Get() {
  static const std::vector<std::pair<GridConstraint, const char*>> n = {
      {GridConstraint::Flexible, "Flexible"}, {GridConstraint::FixedColumnCount, "FixedColumnCount"},
      {GridConstraint::FixedRowCount, "FixedRowCount"}};
  return &n;
}

// Pins the child to the parent's top left corner, replacing its own anchors, and turns the offset
// into a pivot position with y up. For offset (10, 20), size (100, 40) and a central pivot that is
// (60, -40).
void LayoutGroup::Place(RectTransform& child, Vec2 offset, Vec2 size) {
  child.anchorMin = child.anchorMax = Vec2(0, 1);
  child.sizeDelta = size;
  child.anchoredPosition = {offset.x + child.pivot.x * size.x, -(offset.y + (1 - child.pivot.y) * size.y)};
}

namespace {

// Padding before and after along an axis (x: left, right; y: top, bottom).
Vec2 PadOf(const Padding& p, int axis) { return axis == 0 ? Vec2(p.left, p.right) : Vec2(p.top, p.bottom); }

// Where a block of `used` in `room` starts, from the top left, for the alignment.
float AlignedStart(float room, float used, TextAnchor a, int axis) {
  Vec2 f = AnchorFraction(a);
  // AnchorFraction counts y from the bottom and offsets run from the top, hence the flip. A block
  // of 200 in a room of 300 starts at 50 when centred; one too large starts at 0 and runs over the
  // far end.
  float fraction = axis == 0 ? f.x : 1 - f.y;
  return std::max(0.0f, room - used) * fraction;
}

}  // namespace

// A controlled axis takes the preferred size, otherwise the child keeps the size it has.
float LineLayoutGroup::ChildSize(RectTransform& c, int axis) const {
  if (Controls(axis)) return layout::PreferredSize(c.gameObject(), axis);
  return c.anchorMin[axis] == c.anchorMax[axis] ? c.sizeDelta[axis] : c.rect().size()[axis];
}

void LineLayoutGroup::Arrange(RectTransform& self) {
  auto kids = layout::Children(gameObject());
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  // Must come before the spacing sum, where the unsigned size() - 1 would wrap round for an empty
  // list.
  if (kids.empty()) return;
  const int main = axis_, cross = 1 - axis_;
  Rect r = self.rect();
  Vec2 padMain = PadOf(padding, main), padCross = PadOf(padding, cross);
  float roomMain = r.size()[main] - padMain.x - padMain.y;
  float roomCross = r.size()[cross] - padCross.x - padCross.y;

  std::vector<float> sizes, slots, flex;
  float used = spacing * (kids.size() - 1), flexTotal = 0;
  for (auto* k : kids) {
    sizes.push_back(ChildSize(*k, main));
    float f = layout::FlexibleSize(k->gameObject(), main);
    // Expanding gives each child a weight of at least 1, so even those without a flexible size
    // share the space.
    if (Expands(main)) f = std::max(f, 1.0f);
    flex.push_back(f);
    flexTotal += f;
    used += sizes.back();
  }
  slots = sizes;
  float extra = roomMain - used;
  // Only spare room is shared out; when children need more than there is, they are not shrunk.
  if (extra > 0 && flexTotal > 0) {
    for (size_t i = 0; i < kids.size(); ++i) {
      // In a room of 300, children of 50 and 100 with spacing 10 use 160. The remaining 140, split
      // evenly, makes slots of 120 and 170.
      slots[i] += extra * flex[i] / flexTotal;
      // Without control the child keeps its size and is aligned inside the larger slot instead.
      if (Controls(main)) sizes[i] = slots[i];
    }
    // The slots now fill the room, so the alignment must not shift the block as well.
    used = roomMain;
  }
  float at = padMain.x + AlignedStart(roomMain, used, childAlignment, main);
  for (size_t i = 0; i < kids.size(); ++i) {
    float crossSize = Controls(cross) ? (Expands(cross) ? roomCross : layout::PreferredSize(kids[i]->gameObject(), cross))
                                      : ChildSize(*kids[i], cross);
    Vec2 offset(0), size(0);
    offset[main] = at + AlignedStart(slots[i], sizes[i], childAlignment, main);
    offset[cross] = padCross.x + AlignedStart(roomCross, crossSize, childAlignment, cross);
    size[main] = sizes[i];
    size[cross] = crossSize;
    Place(*kids[i], offset, size);
    // Steps by the slot, not the child's size, or the shared space would be lost.
    at += slots[i] + spacing;
  }
}

// Adds sizes up along the line and takes the largest across it. The width passed in is unused; a
// child's height follows from its own current width.
float LineLayoutGroup::Preferred(int axis, float) {
  auto kids = layout::Children(gameObject());
  Vec2 pad = PadOf(padding, axis);
  float total = 0;
  for (auto* k : kids) {
    float s = ChildSize(*k, axis);
    total = axis == axis_ ? total + s : std::max(total, s);
  }
  if (axis == axis_ && !kids.empty()) total += spacing * (kids.size() - 1);
  return total + pad.x + pad.y;
}

// Rounds the other count up so that no child is left out: 7 children in 3 columns need (7 + 2) / 3
// = 3 rows. Counts below 1 are treated as 1.
glm::ivec2 GridLayoutGroup::GridSize(int count, float width) const {
  int n = std::max(count, 1);
  int cols = 1, rows = 1;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      cols = std::max(1, constraintCount);
      rows = (n + cols - 1) / cols;
      break;
    case GridConstraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      cols = (n + rows - 1) / rows;
      break;
    case GridConstraint::Flexible:
      // One spacing is added because n cells have only n - 1 gaps: 320 wide with cells of 100 and
      // spacing 10 gives 330 / 110 = 3 columns. The small addition keeps rounding errors from
      // losing an exactly fitting column.
      cols = std::max(1, static_cast<int>(std::floor((width - padding.left - padding.right + spacing.x + 1e-3f) /
                                                     (cellSize.x + spacing.x))));
      rows = (n + cols - 1) / cols;
      break;
  }
  return {cols, rows};
}

void GridLayoutGroup::Arrange(RectTransform& self) {
  auto kids = layout::Children(gameObject());
  if (kids.empty()) return;
  Rect r = self.rect();
  glm::ivec2 grid = GridSize(static_cast<int>(kids.size()), r.width);
  // With fewer children than columns, only the filled columns count, so a single short row is
  // aligned by its true width.
  int usedCols = std::min(grid.x, static_cast<int>(kids.size()));
  Vec2 block(usedCols * cellSize.x + (usedCols - 1) * spacing.x, grid.y * cellSize.y + (grid.y - 1) * spacing.y);
  Vec2 room(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
  Vec2 start(padding.left + AlignedStart(room.x, block.x, childAlignment, 0),
             padding.top + AlignedStart(room.y, block.y, childAlignment, 1));
  for (size_t i = 0; i < kids.size(); ++i) {
    // Cells fill row by row under each constraint, and a short last row starts at the block's
    // left.
    int col = static_cast<int>(i) % grid.x, row = static_cast<int>(i) / grid.x;
    Place(*kids[i], start + Vec2(col, row) * (cellSize + spacing), cellSize);
  }
}

float GridLayoutGroup::PreferredWidth() {
  int n = static_cast<int>(layout::Children(gameObject()).size());
  // No width is known yet to wrap at, so a flexible grid asks for a nearly square shape: 7
  // children give 3 columns. The fixed constraints ignore the width, so 0 will do.
  int cols = constraint == GridConstraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(std::max(n, 1))))
                                                     : GridSize(n, 0).x;
  cols = std::max(1, std::min(cols, std::max(n, 1)));
  return padding.left + padding.right + cols * cellSize.x + (cols - 1) * spacing.x;
}

float GridLayoutGroup::PreferredHeight(float width) {
  int n = static_cast<int>(layout::Children(gameObject()).size());
  // An empty group asks for its vertical padding alone, though GridSize would report one row.
  int rows = n == 0 ? 0 : GridSize(n, width).y;
  return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

BY_COMPONENT(HorizontalLayoutGroup);
BY_COMPONENT(VerticalLayoutGroup);
BY_COMPONENT(GridLayoutGroup);

}  // namespace by
