#pragma once
// A time line of tweens and callbacks that plays as one tween.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/tween_core.h"

namespace by::detail {

class SequenceCore : public TweenCore {
 public:
  SequenceCore() : TweenCore(0, Ease::Linear) {}

  // False (and logged) when the tween cannot join: it started, sits in a sequence, or is this sequence,
  // or this sequence started or sits in another one.
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void InsertCallback(double at, std::function<void()> f);
  // Where Append puts the next item, and where the last tween placed began (for Join).
  double end() const { return duration; }
  double lastStart() const { return lastStart_; }
  void Extend(double seconds);
  bool Targets(const TweenTarget& t) const override;

 protected:
  void Render(float eased, bool forward) override;
  void OnLoopRestart() override;
  void ShowStart() override;
  void OnReset() override;

 private:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    bool fired = false;
  };
  bool Editable() const;
  void RenderForward(double t);
  void RenderBackward(double t);

  std::vector<Item> items_;
  double lastStart_ = 0;
};

}  // namespace by::detail
