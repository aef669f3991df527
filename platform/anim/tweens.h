#pragma once
// The world module that plays every tween, in Phase::Tweens. Tweens made by the handles in tween.h
// register here; lookups and kills go by target. A transform and its object are different targets: the
// transform tweens (moves, scales, rotations, punches) are found through the transform.
#include <memory>
#include <vector>

#include "platform/anim/tween_core.h"

namespace by {

class World;

class Tweens {
 public:
  explicit Tweens(World& world);
  static Tweens& Get();

  void Add(std::shared_ptr<detail::TweenCore> tween);
  // Ends every playing tween on `target`, a sequence that holds one included; with `complete` each first
  // jumps to its end and runs its callbacks. Tweens those callbacks start are left alone. Returns how many.
  int Kill(const TweenTarget& target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const TweenTarget& target) const;
  // Playing tweens, those nested in sequences not counted.
  int Count() const;

 private:
  void Update();
  int End(const TweenTarget* target, bool complete);
  std::vector<std::shared_ptr<detail::TweenCore>> Playing(const TweenTarget* target) const;
  static bool Playing(const detail::TweenCore& t) { return t.active() && !t.nested(); }

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace by
