/*
 * Builds the cores that animate properties, punches, delays and sequences, and registers them with
 * the Tweens module, which owns and plays them. A handle holds only a weak reference, so settings
 * and control calls lock it first and do nothing once the core is gone. Placing a tween in a
 * sequence hands its clock to that sequence. Configure and place tweens before the next tween
 * phase, since a sequence refuses changes once it or the joining tween has started.
 */
#include "platform/anim/tween.h"

#include "platform/anim/tween_leaf.h"
#include "platform/anim/tweens.h"

namespace by {
namespace {

// The target is set before Add, which indexes the tween by target id; a tween without a target is
// left out of that index.
Tween Register(std::shared_ptr<detail::TweenCore> core, const TweenTarget& target) {
  core->target = target;
  Tweens::Get().Add(core);
  return Tween(core);
}

template <class V>
Tween Property(const TweenTarget& target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
  return Register(std::make_shared<detail::PropertyTween<V>>(duration, std::move(get), std::move(set), to), target);
}

// The transform outlives none of its tweens' calls: a tween stops once its target's object is gone.
Tween Punch(Transform& t, bool scale, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  std::function<Vec3()> get = [p, scale] { return scale ? p->localScale() : p->localPosition(); };
  std::function<void(Vec3)> set = [p, scale](Vec3 v) { scale ? p->SetLocalScale(v) : p->SetLocalPosition(v); };
  return Register(std::make_shared<detail::PunchTween>(duration, get, set, punch, vibrato, elasticity), t);
}

}  // namespace

Tween Tween::Move(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Property<Vec3>(t, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to, duration);
}

Tween Tween::LocalMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Property<Vec3>(t, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to, duration);
}

Tween Tween::Scale(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return Property<Vec3>(t, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, to, duration);
}

Tween Tween::Scale(Transform& t, float to, float duration) { return Scale(t, Vec3(to), duration); }

Tween Tween::Rotate(Transform& t, Vec3 eulerTo, float duration) {
  Transform* p = &t;
  // The angles become one quaternion, so only the final orientation counts: three quarters of a
  // turn from rest plays as a quarter turn the other way.
  return Property<Quat>(t, [p] { return p->rotation(); }, [p](Quat q) { p->SetRotation(q); }, Euler(eulerTo), duration);
}

Tween Tween::LocalRotate(Transform& t, Vec3 eulerTo, float duration) {
  Transform* p = &t;
  return Property<Quat>(t, [p] { return p->localRotation(); }, [p](Quat q) { p->SetLocalRotation(q); },
                        Euler(eulerTo), duration);
}

Tween Tween::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(t, true, punch, duration, vibrato, elasticity);
}

Tween Tween::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(t, false, punch, duration, vibrato, elasticity);
}

Tween Tween::Fade(const TweenTarget& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration) {
  return Property<float>(target, std::move(get), std::move(set), to, duration);
}

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  // With no target the tween always counts as alive, and Tweens::Kill by target cannot find it
  // until SetTarget is called.
  return Property<float>({}, std::move(get), std::move(set), to, duration);
}

Tween Tween::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  return Property<Vec3>({}, std::move(get), std::move(set), to, duration);
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> set) {
  return Property<float>({}, [from] { return from; }, std::move(set), to, duration);
}

Tween Tween::Vector(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
  return Property<Vec3>({}, [from] { return from; }, std::move(set), to, duration);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> f) {
  auto core = std::make_shared<detail::IntervalTween>(seconds);
  // Shares the slot that OnComplete sets, so a later OnComplete replaces f. With three loops of 2
  // s, f runs once, at 6 s; a plain Kill drops it.
  core->onComplete = std::move(f);
  return Register(core, {});
}

Sequence Tween::NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  // The sequence is registered while still empty. Its duration is then 0, so if nothing is placed
  // and no delay set before it first plays, it completes at once.
  Tweens::Get().Add(core);
  return Sequence(core);
}

// ---- settings ----

Tween& Tween::SetEase(Ease ease) {
  if (auto c = core()) {
    c->ease = ease;
    // A curve left in place would override the new ease.
    c->curve = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
  if (auto c = core()) c->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Set this before placing the tween: a sequence measures the tween's total duration on insertion
  // and does not grow with later changes.
  if (auto c = core()) c->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = core()) {
    // Any negative count means endless; 0 is kept but plays one loop, like 1.
    c->loops = loops < 0 ? -1 : loops;
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
  // Read only for tweens the module plays itself; a nested tween follows its sequence's clock.
  if (auto c = core()) c->realTime = independentOfTimeScale;
  return *this;
}

Tween& Tween::SetTarget(const TweenTarget& target) {
  if (auto c = core()) {
    c->target = target;
    // Adds an entry under the new target; the old one no longer matches and is dropped as stale
    // later.
    Tweens::Get().Retarget(c);
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> f) {
  if (auto c = core()) c->onUpdate = std::move(f);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> f) {
  if (auto c = core()) c->onComplete = std::move(f);
  return *this;
}

// ---- control ----

void Tween::Kill(bool complete) {
  auto c = core();
  if (!c || !c->active()) return;
  if (complete) c->Complete();
  // Only sets a flag: the module's next update drops the tween, and a sequence holding it keeps
  // its length.
  c->Kill();
}

bool Tween::IsActive() const {
  auto c = core();
  return c && c->active();
}

float Tween::Elapsed() const {
  auto c = core();
  return c ? static_cast<float>(c->position()) : 0.0f;
}

float Tween::Duration() const {
  auto c = core();
  return c ? c->duration : 0.0f;
}

// ---- sequences ----

std::shared_ptr<detail::SequenceCore> Sequence::sequence() const {
  // The cast is unchecked, so a Sequence must be built only from a SequenceCore, as NewSequence
  // does.
  return std::static_pointer_cast<detail::SequenceCore>(core());
}

Sequence& Sequence::Place(double at, const Tween& t) {
  auto s = sequence();
  auto c = t.core();
  // Once inserted, the tween is kept alive by the sequence; the module drops nested tweens from
  // its own list.
  if (s && c) s->Insert(at, c);
  return *this;
}

Sequence& Sequence::Append(const Tween& t) {
  auto s = sequence();
  return s ? Place(s->end(), t) : *this;
}

Sequence& Sequence::Join(const Tween& t) {
  auto s = sequence();
  // Callbacks and intervals do not move this point: after a 0.5 s tween at 0 and a 1 s interval,
  // Join still places at 0.
  return s ? Place(s->lastStart(), t) : *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) { return Place(at, t); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = sequence()) s->Extend(std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
  if (auto s = sequence()) s->InsertCallback(s->end(), std::move(f));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> f) {
  if (auto s = sequence()) s->InsertCallback(at, std::move(f));
  return *this;
}

}  // namespace by
