/*
 * Computes world poses on demand from local values and the parent chain. Position, rotation and
 * scale changes end in the three local setters, which mark the subtree dirty; the next world read
 * rebuilds the cache, asking the parent first. World setters convert their input through the
 * parent's current pose before storing it.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace by {

void Transform::MarkDirty() {
  hasChanged = true;
  // This holds because UpdateWorld cleans the ancestors before the transform itself, so nothing
  // below a dirty transform is clean.
  if (dirty_) return;  // descendants are already dirty
  dirty_ = true;
  for (auto* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldPosition_ = Vec3(world_[3]);
  dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; MarkDirty(); }
void Transform::SetLocalRotation(Quat q) { localRotation_ = glm::normalize(q); MarkDirty(); }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; MarkDirty(); }

Vec3 Transform::position() const { UpdateWorld(); return worldPosition_; }
Quat Transform::rotation() const { UpdateWorld(); return worldRotation_; }
const glm::mat4& Transform::localToWorldMatrix() const { UpdateWorld(); return world_; }

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // Multiplies scales axis by axis and ignores rotations: a parent at 2 and a child at 3 give 6.
  for (auto* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) { SetPosition(p); SetRotation(q); }

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }

void Transform::LookAt(Vec3 point, Vec3 up) {
  Vec3 d = point - position();
  // A point at the transform's own position gives no direction, so the rotation is kept.
  if (SqrMagnitude(d) > 0) SetRotation(LookRotation(d, up));
}

void Transform::Rotate(Vec3 e) { SetLocalRotation(localRotation_ * Euler(e)); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (auto* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting below itself would close a loop; IsChildOf counts the transform itself, so that case
  // is refused too.
  if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
  // The world pose must be read before the links change, as afterwards it would be computed from
  // the new parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  owner_.OnParentChanged(wasRoot);
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
    // World scale 6 under a parent at 2 becomes local 3. An axis where the parent is 0 gets 0
    // instead of a division by zero.
    SetLocalScale({ps.x ? scale.x / ps.x : 0, ps.y ? scale.y / ps.y : 0, ps.z ? scale.z / ps.z : 0});
  }
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.RootIndex();
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index refers to the list without this transform, so among three siblings the range is 0 to
  // 2.
  i = std::clamp(i, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + i, this);
}

Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto* c : children_) {
    if (c->owner_.name != head || !c->owner_.IsAlive()) continue;
    if (slash == std::string::npos) return c;
    // If the rest of the path isn't below this child, the search goes on to later siblings of the
    // same name.
    if (auto* r = c->Find(path.substr(slash + 1))) return r;
  }
  return nullptr;
}

}  // namespace by
