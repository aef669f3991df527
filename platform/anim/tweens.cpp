#include "platform/anim/tweens.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/world.h"

namespace by {

Tweens::Tweens(World& world) {
  world.AddSystem(Phase::Tweens, [this] { Update(); });
}

Tweens& Tweens::Get() { return World::Get().Module<Tweens>(); }

void Tweens::Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void Tweens::Update() {
  double scaled = Time::deltaTime();
  double real = Time::unscaledDeltaTime();
  // Tweens started by callbacks during this pass begin next frame.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<detail::TweenCore> t = tweens_[i];
    if (Playing(*t)) t->Advance(t->realTime ? real : scaled);
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !Playing(*t); }), tweens_.end());
}

std::vector<std::shared_ptr<detail::TweenCore>> Tweens::Playing(const TweenTarget* target) const {
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  for (auto& t : tweens_)
    if (Playing(*t) && (!target || t->Targets(*target))) out.push_back(t);
  return out;
}

int Tweens::End(const TweenTarget* target, bool complete) {
  auto found = Playing(target);
  for (auto& t : found) {
    if (complete) t->Complete();
    t->Kill();
  }
  return static_cast<int>(found.size());
}

int Tweens::Kill(const TweenTarget& target, bool complete) { return End(&target, complete); }

int Tweens::KillAll(bool complete) { return End(nullptr, complete); }

bool Tweens::IsTweening(const TweenTarget& target) const { return !Playing(&target).empty(); }

int Tweens::Count() const { return static_cast<int>(Playing(nullptr).size()); }

}  // namespace by
