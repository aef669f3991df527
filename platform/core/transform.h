/*
 * Holds one node of the object hierarchy: a local pose, links to parent and children, and a cached
 * world pose. The local values and links are the source; the world members are derived and may be
 * refreshed inside const getters. Changing a local value or a parent therefore has to go through
 * MarkDirty, or readers keep getting the old world pose.
 */
#pragma once
// Position, rotation and scale in a hierarchy. World values are cached and recomputed when dirty.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace by {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  // Parent and children point at this address, so a copy would have links nobody else knows of.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Euler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 e) { SetRotation(Euler(e)); }
  void SetPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void SetForward(Vec3 f) { SetRotation(LookRotation(f)); }

  const glm::mat4& localToWorldMatrix() const;
  // Inverted anew on each call and not cached, so keep the result when converting many points.
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  // Applies rotation only; unlike TransformPoint, it ignores position and scale.
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
  void LookAt(Vec3 worldPoint, Vec3 up = kUp);
  void Rotate(Vec3 eulerDegrees);  // in local space
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  Transform* parent() const { return parent_; }
  Transform* root();
  // Keeps the world pose unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // An index out of range throws std::out_of_range.
  Transform* GetChild(int i) const { return children_.at(i); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  // SetSiblingIndex clamps the number to the end of the list. Root transforms are left where they
  // are.
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A direct child by name, or a path "a/b/c" below this transform.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  // Pre-order visit of this transform and its descendants.
  template <class F>
  void Visit(F&& f) {
    f(*this);
    // The size is read again on each turn, so children that f appends are visited too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(f);
  }

  bool hasChanged = false;  // set on every change; cleared by whoever reads it

 private:
  friend class World;
  void MarkDirty();
  void UpdateWorld() const;
  void DetachFromParent();

  GameObject& owner_;
  // These links own nothing; World holds the objects and detaches a destroyed tree before freeing
  // it.
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0};
  Quat localRotation_{kIdentity};
  Vec3 localScale_{1};
  // Starts true so that the first world read builds the matrix.
  mutable bool dirty_ = true;
  mutable glm::mat4 world_{1};
  // Kept beside the matrix, since rotation read back from there would be mixed with scale.
  mutable Quat worldRotation_{kIdentity};
  mutable Vec3 worldPosition_{0};
};

}  // namespace by
