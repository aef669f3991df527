#pragma once
// Tweens of one value: from its value when the tween starts (or a fixed one) to an end value, and punches
// that leave a value and come back to it.
#include <functional>

#include "platform/anim/tween_core.h"
#include "platform/core/math.h"

namespace by::detail {

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Shortest way round; eased fractions beyond [0, 1] (back, elastic) carry on past the ends.
inline Quat Mix(Quat a, Quat b, float t) { return glm::slerp(a, b, t); }

template <class V>
class PropertyTween : public TweenCore {
 public:
  PropertyTween(float duration, std::function<V()> get, std::function<void(V)> set, V to)
      : TweenCore(duration, Ease::OutQuad), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  void Startup() override { from_ = get_(); }
  void Render(float eased, bool) override { set_(Mix(from_, to_, eased)); }

 private:
  std::function<V()> get_;
  std::function<void(V)> set_;
  V from_{};
  V to_;
};

// Ends exactly where it started, so a completed or killed-with-completion punch leaves no offset.
class PunchTween : public TweenCore {
 public:
  PunchTween(float duration, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, int vibrato,
             float elasticity)
      : TweenCore(duration, Ease::Linear), get_(std::move(get)), set_(std::move(set)), punch_(punch),
        vibrato_(vibrato), elasticity_(elasticity) {}

 protected:
  void Startup() override { start_ = get_(); }
  void Render(float eased, bool) override { set_(start_ + punch_ * PunchWave(eased, vibrato_, elasticity_)); }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  Vec3 punch_;
  int vibrato_;
  float elasticity_;
  Vec3 start_{0};
};

// A clock only: delays and delayed calls.
class IntervalTween : public TweenCore {
 public:
  explicit IntervalTween(float duration) : TweenCore(duration, Ease::Linear) {}

 protected:
  void Render(float, bool) override {}
};

}  // namespace by::detail
