/*
 * Ties a thing to one pooled visual: creation pops a copy for the state, a state change pushes it
 * and pops another at the same pose, and destruction pushes it back. Pose calls go straight to the
 * visual's transform, so without a visual reads give defaults and writes do nothing. Scale is also
 * stored in localScale_, which is what the tweens aim for and what a swapped visual receives.
 */
#include "things/thing.h"

#include "core/objects_pool.h"
#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"
#include "platform/core/world.h"

namespace by {

namespace {
const Vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 1;
constexpr int kPunchVibrato = 4;
constexpr float kPunchElasticity = 1;
constexpr float kGrowSeconds = 0.15f;

Tween Punch(Transform& t) { return Tween::PunchScale(t, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity); }
}  // namespace

// Holds the thing until its visual is handed back.
Routine Thing::ReleaseAfter(ThingPtr thing, float delay) {
  co_await WaitSeconds(delay);
  thing->ReleaseVisual();
}

ThingPtr Thing::Create(ThingConfigPtr config, Vec3 position, Quat rotation, ThingState state) {
  // Destroy calls shared_from_this, so the thing has to be owned by a shared_ptr from the start.
  auto thing = std::make_shared<Thing>(Key{}, std::move(config), state);
  thing->SwapVisual(position, rotation, Vec3(1));
  return thing;
}

ThingPtr ThingConfig::CrateOne(Vec3 position, Quat rotation) {
  return Thing::Create(shared_from_this(), position, rotation, ThingState::Default);
}

Thing::Thing(Key, ThingConfigPtr config, ThingState state) : config_(std::move(config)), state_(state) {}

Transform* Thing::GetTransform() const { return visual_ ? &visual_->transform() : nullptr; }

// A kind with no dropped prefab uses its normal one in that state too. The result is a reference,
// hence the static empty value for a thing without a config.
const TemplateRef& Thing::PrefabFor(ThingState state) const {
  static const TemplateRef none;
  if (!config_) return none;
  if (state == ThingState::Dropped && config_->DroppedVisualObjectPrefab) return config_->DroppedVisualObjectPrefab;
  return config_->VisualObjectPrefab;
}

void Thing::SetState(ThingState state) {
  if (state == state_) return;
  state_ = state;
  // state_ is already the new one, because SwapVisual picks the prefab from it; the pose is read
  // from the old visual before that is pushed.
  SwapVisual(Position(), Rotation(), localScale_);
}

void Thing::SwapVisual(Vec3 position, Quat rotation, Vec3 scale) {
  Transform* parent = nullptr;
  if (visual_) {
    parent = visual_->transform().parent();
    ObjectsPool::Push(visual_.get());
  }
  GameObject* visual = ObjectsPool::Pop(PrefabFor(state_), position, rotation);
  visual_ = visual;
  if (!visual) return;
  Tweens::Get().Kill(visual->transform(), false);  // a reused copy may still carry one from its last thing
  if (parent) visual->transform().SetParent(parent, true);
  // Set after parenting, since keeping the world placement can change the local scale.
  visual->transform().SetLocalScale(scale);
}

void Thing::Destroy(float delay) {
  // Raised while the visual is still held, so listeners can read the pose.
  OnBeforeDestroy.SafeInvoke(this);
  if (!visual_) return;
  // During a delay the thing keeps its visual, so IsDestroyed stays false until the wait ends.
  if (delay > kFloatEpsilon)
    ObjectsPool::Instance().StartCoroutine(ReleaseAfter(shared_from_this(), delay));
  else
    ReleaseVisual();
}

void Thing::ReleaseVisual() {
  GameObject* visual = visual_.get();
  if (!visual) return;
  // Cleared before the push, so this thing has let go of the copy once the pool may hand it on; a
  // later call returns early.
  visual_.reset();
  ObjectsPool::Push(visual);
}

Vec3 Thing::Position() const { return visual_ ? visual_->transform().position() : Vec3(0); }
void Thing::SetPosition(Vec3 p) {
  if (visual_) visual_->transform().SetPosition(p);
}
Quat Thing::Rotation() const { return visual_ ? visual_->transform().rotation() : kIdentity; }
void Thing::SetRotation(Quat q) {
  if (visual_) visual_->transform().SetRotation(q);
}
Vec3 Thing::LocalPosition() const { return visual_ ? visual_->transform().localPosition() : Vec3(0); }
void Thing::SetLocalPosition(Vec3 p) {
  if (visual_) visual_->transform().SetLocalPosition(p);
}
Quat Thing::LocalRotation() const { return visual_ ? visual_->transform().localRotation() : kIdentity; }
void Thing::SetLocalRotation(Quat q) {
  if (visual_) visual_->transform().SetLocalRotation(q);
}
// In the middle of a tween this differs from the stored scale.
Vec3 Thing::LocalScale() const { return visual_ ? visual_->transform().localScale() : localScale_; }
void Thing::SetLocalScale(Vec3 s) {
  localScale_ = s;
  if (visual_) visual_->transform().SetLocalScale(s);
}
void Thing::SetParent(Transform* parent) {
  if (visual_) visual_->transform().SetParent(parent, true);
}

void Thing::PlayPunchTween() {
  if (!visual_) return;
  Transform& t = visual_->transform();
  Tweens::Get().Kill(t, true);
  // Punches start from the stored scale, so quick repeats do not add up.
  t.SetLocalScale(localScale_);
  Punch(t);
}

void Thing::PlayCreationTween() {
  if (!visual_) return;
  Transform& t = visual_->transform();
  Tweens::Get().Kill(t, true);
  t.SetLocalScale(Vec3(0));
  // The parts run in turn: 0.15 s of growth, then the 1 s punch, 1.15 s in all.
  Tween::NewSequence().Append(Tween::Scale(t, localScale_, kGrowSeconds)).Append(Punch(t));
}

bool Thing::IsEqualThing(const Thing* other) const { return other && IsEqualThing(other->config_.get()); }

// Two different configs are equal when they share type and colour. A thing without a config equals
// nothing, itself included.
bool Thing::IsEqualThing(const ThingConfig* other) const {
  return other && config_ && other->ThingType == config_->ThingType && other->ThingColor == config_->ThingColor;
}

}  // namespace by
