#pragma once
// The state and clock of one tween; leaf kinds say what they animate, sequences place other tweens on a
// time line. Game code uses the handles in tween.h.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/anim/ease.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace by {

enum class LoopType { Restart, Yoyo };

// What a tween animates: an object, or a transform (which lives as long as its object). Tweens whose
// target is gone are dropped without callbacks.
class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(const Object& o) : id_(&o), life_(o.LifeToken()), set_(true) {}
  TweenTarget(const Object* o) : TweenTarget() {
    if (o) *this = TweenTarget(*o);
  }
  TweenTarget(const Transform& t);

  bool IsSet() const { return set_; }
  const void* id() const { return id_; }
  bool Alive() const { return !set_ || !life_.expired(); }
  bool operator==(const TweenTarget& o) const { return set_ && o.set_ && id_ == o.id_ && Alive(); }

 private:
  const void* id_ = nullptr;
  std::weak_ptr<char> life_;
  bool set_ = false;
};

namespace detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  TweenCore(float duration, Ease ease) : duration(duration), ease(ease) {}
  virtual ~TweenCore() = default;

  // ---- settings ----
  float duration;
  float delay = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease;
  EaseCurve curve;  // overrides `ease` when set
  bool realTime = false;
  TweenTarget target;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::uint64_t added = 0;  // the order in which the world's tweens were made

  // ---- state ----
  bool started() const { return started_; }
  bool completed() const { return completed_; }
  bool killed() const { return killed_; }
  bool nested() const { return nested_; }
  bool active() const { return !killed_ && !completed_ && target.Alive(); }
  double position() const { return position_; }
  // Delay plus every loop; infinite for endless loops.
  double TotalDuration() const;

  // Moves the clock of a root tween on by dt seconds.
  void Advance(double dt) { Goto(position_ + dt); }
  // Shows the tween `position` seconds after its start (delay included) and runs the callbacks it passes;
  // a silent move (a parent playing backwards) runs none and completes nothing.
  void Goto(double position, bool silent = false);
  // Jumps to the end, running the completion callbacks (endless loops end with the current loop).
  void Complete();
  void Kill() { killed_ = true; }
  // Back to the start without callbacks, ready to play again (sequence loops).
  void Rewind();
  // Ready to play again from where it stands (a yoyo sequence turning forward).
  void Reset();
  void MarkNested(std::weak_ptr<TweenCore> sequence) {
    nested_ = true;
    sequence_ = std::move(sequence);
  }
  // The tween that plays this one: the outermost sequence it sits in, or itself.
  std::shared_ptr<TweenCore> Root();
  // Whether this tween, or one nested in it, animates `t`.
  virtual bool Targets(const TweenTarget& t) const { return target == t; }

 protected:
  // Captures the start values the first time the tween plays (after its delay).
  virtual void Startup() {}
  // Shows the eased fraction of one loop; `forward` is false on the way back of a yoyo loop.
  virtual void Render(float eased, bool forward) = 0;
  // A loop ended and the next begins.
  virtual void OnLoopRestart() {}
  // Shows the start values again (a rewind, or a parent playing backwards past the start).
  virtual void ShowStart() { RenderLoop(0, 0); }
  virtual void OnReset() {}
  void RenderLoop(int loop, double local);

 private:
  float EaseOf(float t) const { return curve ? curve(t) : Evaluate(ease, t); }

  double position_ = 0;
  int loop_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
  std::weak_ptr<TweenCore> sequence_;  // the one it sits in
};

}  // namespace detail
}  // namespace by
