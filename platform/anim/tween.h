#pragma once
// Tweens: values animated over time in the tween phase of the frame (after LateUpdate).
//   Tween::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//   Sequence s = Tween::NewSequence();
//   s.Append(Tween::Scale(t, 1.0f, 0.15f)).Append(Tween::PunchScale(t, Vec3(0.2f), 1, 4, 1));
// A tween starts from the value its property has when it first plays (after its delay), not when it is
// made. Every tween that exists when the tween phase begins moves on by that frame's delta: game time, or
// real time after SetUpdate(true). Tweens keep playing while their target is inactive; a tween whose target
// is destroyed is dropped without callbacks. A handle reads as inactive once its tween ended.
// Moves, scales, rotations, fades and values ease OutQuad unless told; punches, delays and sequences run
// linearly (a punch's shape is its own).
#include <functional>
#include <memory>

#include "platform/anim/tween_core.h"
#include "platform/anim/tween_sequence.h"
#include "platform/core/math.h"

namespace by {

class Sequence;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}

  // ---- transforms (the transform is the target) ----
  static Tween Move(Transform& t, Vec3 to, float duration);
  static Tween LocalMove(Transform& t, Vec3 to, float duration);
  static Tween Scale(Transform& t, Vec3 to, float duration);  // local scale
  static Tween Scale(Transform& t, float to, float duration);
  static Tween Rotate(Transform& t, Vec3 eulerTo, float duration);  // world rotation, shortest way
  static Tween LocalRotate(Transform& t, Vec3 eulerTo, float duration);
  // Out by `punch` and back with `vibrato` swings, ending where it began.
  static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // ---- values through a getter and a setter ----
  // An alpha value (a canvas group, an image colour) from its current value to `to`.
  static Tween Fade(const TweenTarget& target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);
  static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
  // From a fixed start value.
  static Tween Float(float from, float to, float duration, std::function<void(float)> set);
  static Tween Vector(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
  // Calls f after `seconds`.
  static Tween DelayedCall(float seconds, std::function<void()> f);
  static Sequence NewSequence();

  // ---- settings (before the tween plays) ----
  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  // true: runs on real time, whatever the time scale.
  Tween& SetUpdate(bool independentOfTimeScale);
  Tween& SetTarget(const TweenTarget& target);
  Tween& OnUpdate(std::function<void()> f);
  Tween& OnComplete(std::function<void()> f);

  // Ends the tween; with `complete` it first jumps to its end and runs its completion callbacks.
  void Kill(bool complete = false);
  bool IsActive() const;
  // Seconds played, delay included.
  float Elapsed() const;
  // One loop, without the delay.
  float Duration() const;

 private:
  friend class Sequence;
  std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }
  std::weak_ptr<detail::TweenCore> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  using Tween::Tween;

  // After everything placed so far.
  Sequence& Append(const Tween& t);
  // At the start of the tween placed last.
  Sequence& Join(const Tween& t);
  Sequence& Insert(float at, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> f);
  Sequence& InsertCallback(float at, std::function<void()> f);

 private:
  std::shared_ptr<detail::SequenceCore> sequence() const;
  Sequence& Place(double at, const Tween& t);
};

}  // namespace by
