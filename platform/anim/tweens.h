#pragma once
// The world module that plays every tween, in Phase::Tweens. Tweens made by the handles in tween.h
// register here; lookups and kills go by target. A transform and its object are different targets: the
// transform tweens (moves, scales, rotations, punches) are found through the transform. Tweens are
// indexed by target, so finding or killing a target's tweens costs the same however many others play.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/anim/tween_core.h"

namespace by {

class World;

class Tweens {
 public:
  explicit Tweens(World& world);
  static Tweens& Get();

  void Add(std::shared_ptr<detail::TweenCore> tween);
  // The tween's target was set after it was added.
  void Retarget(const std::shared_ptr<detail::TweenCore>& tween) { Index(tween); }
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
  std::vector<std::shared_ptr<detail::TweenCore>> PlayingOn(const TweenTarget& target) const;
  static bool Playing(const detail::TweenCore& t) { return t.active() && !t.nested(); }
  void Index(const std::shared_ptr<detail::TweenCore>& tween);
  // Drops index entries of tweens that ended, were retargeted or are gone.
  void Sweep();

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  // Every tween with a target, nested ones included, under the target's identity. Lookups drop the
  // entries they find stale.
  mutable std::unordered_map<const void*, std::vector<std::weak_ptr<detail::TweenCore>>> byTarget_;
  mutable std::size_t indexed_ = 0;
  std::size_t sweepAt_ = 0;
  std::uint64_t added_ = 0;
};

}  // namespace by
