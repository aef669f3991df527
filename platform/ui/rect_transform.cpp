/*
 * Turns anchors, pivot, offset and size into a local rectangle and a Transform position. Apply
 * keeps the parent rectangle and the position it wrote, and later calls build on both: the first
 * for sizing, the second for noticing moves made by code.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/registry.h"

namespace by {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(left + right), -(bottom + top)};
  // With the pivot at p, the rectangle's min edge is at left and its max edge at -right.
  anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::Apply(const Rect& parent) {
  parentRect_ = parent;
  Vec3 local = transform().localPosition();
  // A Transform moved from x 10 to 15 since the last write adds 5 to anchoredPosition. On the
  // first call written_ is zero, so a position already set counts as a move.
  Vec2 moved = Vec2(local.x, local.y) - written_;
  anchoredPosition += moved;
  Vec2 aMin = parent.min() + parent.size() * anchorMin;
  Vec2 aMax = parent.min() + parent.size() * anchorMax;
  Vec2 size = aMax - aMin + sizeDelta;
  Vec2 at = glm::mix(aMin, aMax, pivot) + anchoredPosition;
  rect_ = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  written_ = at;
  if (at.x != local.x || at.y != local.y) transform().SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::ApplyAsRoot() {
  rect_ = Rect{-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
  parentRect_ = rect_;
  Vec3 local = transform().localPosition();
  // Recorded so that a later Apply does not take the root's position for a move.
  written_ = Vec2(local.x, local.y);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  // With anchors 0 to 1 in a parent 400 wide, a size of 300 gives -100. The rectangle itself
  // changes at the next Apply.
  sizeDelta[axis] = size - parentRect_.size()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  const glm::mat4& m = transform().localToWorldMatrix();
  Vec2 lo = rect_.min(), hi = rect_.max();
  Vec2 c[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(c[i], 0, 1));
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  glm::mat4 inv = glm::inverse(transform().localToWorldMatrix());
  // The screen point as a line along world z, met with the rect's plane (local z = 0).
  Vec4 a = inv * Vec4(screen, 0, 1), b = inv * Vec4(screen, 1, 1);
  float dz = b.z - a.z;
  // The line runs parallel to the plane: it gives a point only if it lies in the plane.
  if (std::abs(dz) < 1e-6f) {
    if (std::abs(a.z) > 1e-4f) return false;
    local = {a.x, a.y};
    return true;
  }
  float t = -a.z / dz;
  local = Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  return true;
}

BY_COMPONENT(RectTransform);

}  // namespace by
