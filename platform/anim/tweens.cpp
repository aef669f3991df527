#include "platform/anim/tweens.h"

#include <algorithm>
#include <iterator>

#include "platform/core/time.h"
#include "platform/core/world.h"

namespace by {

Tweens::Tweens(World& world) {
  world.AddSystem(Phase::Tweens, [this] { Update(); });
}

Tweens& Tweens::Get() { return World::Get().Module<Tweens>(); }

namespace {
constexpr std::size_t kFirstSweep = 1024;  // index entries before the first sweep

// An entry of a tween that is gone, now animates another target or ended with the tween that played it.
bool Stale(const std::weak_ptr<detail::TweenCore>& entry, const void* target) {
  auto t = entry.lock();
  return !t || t->target.id() != target || !t->Root()->active();
}
}  // namespace

void Tweens::Add(std::shared_ptr<detail::TweenCore> tween) {
  tween->added = ++added_;
  Index(tween);
  tweens_.push_back(std::move(tween));
}

void Tweens::Index(const std::shared_ptr<detail::TweenCore>& tween) {
  if (!tween->target.IsSet()) return;
  byTarget_[tween->target.id()].push_back(tween);
  // Entries of ended tweens go in sweeps each time the index has doubled: a constant cost per tween.
  if (++indexed_ >= std::max(sweepAt_, kFirstSweep)) Sweep();
}

void Tweens::Sweep() {
  indexed_ = 0;
  for (auto it = byTarget_.begin(); it != byTarget_.end();) {
    std::erase_if(it->second, [&](const auto& entry) { return Stale(entry, it->first); });
    indexed_ += it->second.size();
    it = it->second.empty() ? byTarget_.erase(it) : std::next(it);
  }
  sweepAt_ = 2 * indexed_;
}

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
  if (target) return PlayingOn(*target);
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  for (auto& t : tweens_)
    if (Playing(*t)) out.push_back(t);
  return out;
}

// The playing tweens that animate `target` themselves or hold a tween that does, in the order they were made.
std::vector<std::shared_ptr<detail::TweenCore>> Tweens::PlayingOn(const TweenTarget& target) const {
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  auto entries = byTarget_.find(target.id());
  if (entries == byTarget_.end()) return out;
  // A target's own ended tweens go here, so starting one after killing the last stays cheap.
  indexed_ -= std::erase_if(entries->second, [&](const auto& entry) { return Stale(entry, target.id()); });
  for (const auto& entry : entries->second) {
    auto t = entry.lock();
    if (!t || !(t->target == target)) continue;
    auto root = t->Root();
    if (Playing(*root) && std::find(out.begin(), out.end(), root) == out.end()) out.push_back(std::move(root));
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->added < b->added; });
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
