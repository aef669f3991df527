#include "platform/anim/timeline.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

void PlayableDirector::Awake() {
  if (playOnAwake) Play();
}

void PlayableDirector::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
}

void PlayableDirector::Stop() {
  if (!playing_) return;
  playing_ = false;
  time_ = 0;
  stopped.SafeInvoke();
}

void PlayableDirector::SetTime(double t) { time_ = std::clamp(t, 0.0, static_cast<double>(duration)); }

void PlayableDirector::Update() {
  if (!playing_) return;
  double from = time_;
  double to = time_ + Time::deltaTime();
  if (to < duration) {
    time_ = to;
    RaiseMarkers(from, to);
    return;
  }
  // The markers at the very end are raised too.
  RaiseMarkers(from, duration + 1e-9);
  if (!IsAlive() || !playing_) return;
  if (loop && duration > 0) {
    time_ = 0;
    RaiseMarkers(0, to - duration);
  } else {
    Stop();
  }
}

// Markers at times in [from, to), in time order.
void PlayableDirector::RaiseMarkers(double from, double to) {
  std::vector<const TimelineMarker*> due;
  for (auto& m : markers)
    if (m.time >= from && m.time < to) due.push_back(&m);
  std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
  for (const TimelineMarker* m : due) {
    // Copies: a listener may stop or destroy the director.
    std::string name = m->name, method = m->method;
    // A receiver that was destroyed gets nothing; none set means the director's own object.
    GameObject* receiver = m->receiver.WasSet() ? m->receiver.get() : &gameObject();
    if (receiver && !method.empty() && !ComponentRegistry::Invoke(*receiver, method))
      Log::Error("Timeline marker '" + method + "' on '" + receiver->name + "' has no receiver");
    if (!IsAlive()) return;
    markerReached.SafeInvoke(name);
    if (!IsAlive() || !playing_) return;
  }
}

BY_COMPONENT(PlayableDirector);

}  // namespace by
