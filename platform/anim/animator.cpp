/*
 * Runs a data-driven state machine and calls named methods as the current state's time passes its
 * events. Animators register in Awake with a shared list, which calls Advance on the enabled ones
 * in the LateUpdate phase. Advance makes sure a state is entered, takes at most one transition,
 * then moves time on and fires the events passed. Setters only write parameters, so the state
 * reacts at the next Advance, while Play switches at once. Both routes go through Enter, whose
 * entry counter tells a running event loop that the state changed.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace by {
namespace {

// Advances every awake animator after the behaviours' LateUpdate.
class Animators {
 public:
  explicit Animators(World& world) {
    world.AddSystem(Phase::LateUpdate, [this] { Update(); });
  }
  void Add(Animator* a) { list_.emplace_back(a); }

 private:
  void Update() {
    std::erase_if(list_, [](const Ref<Animator>& a) { return !a; });
    auto list = list_;  // events may wake more animators
    // An event can also destroy an animator later in the copy, so each Ref is tested again; one
    // woken during the pass is first advanced by the next Update.
    for (auto& a : list)
      if (a && a->isActiveAndEnabled()) a->Advance(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  std::vector<Ref<Animator>> list_;
};

// A frame never replays more loops of a short looping state than this.
constexpr int kMaxLoopsPerFrame = 64;

}  // namespace

void Animator::Awake() {
  World::Get().Module<Animators>().Add(this);
  // Leaves a state chosen by an earlier Play untouched, since Enter has then already set current_.
  EnsureState();
}

// ---- parameters ----

const AnimatorParameter* Animator::Find(const std::string& name) const {
  for (auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

// Matches type as well as name, whereas the read lookup stops at the first matching name, so
// parameter names need to be unique.
AnimatorParameter* Animator::Find(const std::string& name, AnimatorParameterType type) {
  for (auto& p : parameters)
    if (p.name == name && p.type == type) return &p;
  return nullptr;
}

void Animator::SetFloat(const std::string& name, float v) {
  if (auto* p = Find(name, AnimatorParameterType::Float)) p->value = v;
}

void Animator::SetInteger(const std::string& name, int v) {
  if (auto* p = Find(name, AnimatorParameterType::Int)) p->value = v;
}

void Animator::SetBool(const std::string& name, bool v) {
  if (auto* p = Find(name, AnimatorParameterType::Bool)) p->value = v ? 1 : 0;
}

void Animator::SetTrigger(const std::string& name) {
  if (auto* p = Find(name, AnimatorParameterType::Trigger)) p->value = 1;
}

void Animator::ResetTrigger(const std::string& name) {
  if (auto* p = Find(name, AnimatorParameterType::Trigger)) p->value = 0;
}

float Animator::GetFloat(const std::string& name) const {
  auto* p = Find(name);
  return p && p->type == AnimatorParameterType::Float ? static_cast<float>(p->value) : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
  auto* p = Find(name);
  return p && p->type == AnimatorParameterType::Int ? static_cast<int>(p->value) : 0;
}

bool Animator::GetBool(const std::string& name) const {
  auto* p = Find(name);
  return p && p->type == AnimatorParameterType::Bool && p->value != 0;
}

bool Animator::IsTriggerSet(const std::string& name) const {
  auto* p = Find(name);
  return p && p->type == AnimatorParameterType::Trigger && p->value != 0;
}

// ---- states ----

int Animator::StateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::CurrentIndex() const {
  if (current_ >= 0 || states.empty()) return current_;
  // An empty or unknown default gives -1 here, which max turns into the first state.
  return std::max(StateIndex(defaultState), 0);
}

void Animator::EnsureState() {
  if (current_ < 0 && !states.empty()) Enter(CurrentIndex(), 0);
}

const std::string& Animator::currentState() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string none;
  int i = CurrentIndex();
  return i < 0 ? none : states[i].name;
}

float Animator::normalizedTime() const {
  int i = CurrentIndex();
  if (i < 0) return 0;
  float length = states[i].length;
  // A state without length counts as finished, so an exit time of up to 1 passes at once.
  return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  int i = StateIndex(state);
  if (i < 0) {
    Log::Error("Animator on '" + name() + "' has no state '" + state + "'");
    return;
  }
  Enter(i, normalizedTime);
}

void Animator::Enter(int state, float normalizedTime) {
  current_ = state;
  // Starting at 0.5 in a state of length 2 sets time_ to 1 second.
  time_ = static_cast<double>(normalizedTime) * std::max(states[state].length, 0.0f);
  // Counted even when the same state is re-entered, which comparing state indices would miss.
  ++entries_;
}

// ---- transitions ----

bool Animator::Holds(const AnimatorCondition& c) const {
  const AnimatorParameter* p = Find(c.parameter);
  // A missing parameter fails every mode, IfNot included.
  if (!p) return false;
  switch (c.mode) {
    case AnimatorConditionMode::If: return p->value != 0;
    case AnimatorConditionMode::IfNot: return p->value == 0;
    case AnimatorConditionMode::Greater: return p->value > c.threshold;
    case AnimatorConditionMode::Less: return p->value < c.threshold;
    case AnimatorConditionMode::Equals: return p->value == c.threshold;
    case AnimatorConditionMode::NotEqual: return p->value != c.threshold;
  }
  return false;
}

bool Animator::Takes(const AnimatorTransition& t) const {
  const std::string& here = currentState();
  if (!t.from.empty() && t.from != here) return false;
  if (StateIndex(t.to) < 0) return false;
  // Without a trigger, an any-state transition whose bool stays true would restart its own target
  // on every Advance.
  if (t.from.empty() && t.to == here) {
    bool asksByTrigger = std::any_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
      const AnimatorParameter* p = Find(c.parameter);
      return p && p->type == AnimatorParameterType::Trigger;
    });
    if (!asksByTrigger) return false;
  }
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  // all_of is true for an empty list, so a transition without conditions depends only on the
  // checks above.
  return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); });
}

void Animator::TakeTransition() {
  for (const AnimatorTransition& t : transitions) {
    if (!Takes(t)) continue;
    // Only parameters of type Trigger are cleared; a bool or number named in a condition keeps its
    // value.
    for (const AnimatorCondition& c : t.conditions) ResetTrigger(c.parameter);
    Enter(StateIndex(t.to), 0);
    return;
  }
}

// ---- time and events ----

void Animator::Advance(float dt) {
  EnsureState();
  if (current_ < 0) return;
  // Comes before the time step, so events at time 0 of a newly entered state fire in this same
  // call if time moves forward.
  TakeTransition();
  double before = time_;
  time_ += static_cast<double>(dt) * speed * states[current_].speed;
  FireEvents(before, time_);
}

// Events at times in [from, to), in time order; a looping state passes its events once per loop.
void Animator::FireEvents(double from, double to) {
  const AnimatorState& state = states[current_];
  // Time that stands still or runs backwards, as with a negative speed, fires nothing.
  if (state.events.empty() || to <= from) return;
  std::vector<const AnimatorEvent*> events;
  for (auto& e : state.events) events.push_back(&e);
  std::stable_sort(events.begin(), events.end(), [](auto* a, auto* b) { return a->time < b->time; });
  double length = state.length;
  bool loops = state.loop && length > 0;
  // time_ is not wrapped at a loop's end, so loops are numbered from it: with length 0.5, moving
  // from 0.9 to 1.2 covers loops 1 and 2, and an event at 0.1 fires at 1.1.
  int first = loops ? static_cast<int>(std::floor(from / length)) : 0;
  int last = loops ? std::min(static_cast<int>(std::floor(to / length)), first + kMaxLoopsPerFrame) : 0;
  int entries = entries_;
  GameObject& go = gameObject();
  for (int k = first; k <= last; ++k) {
    for (const AnimatorEvent* e : events) {
      double at = k * length + e->time;
      // An event exactly at `to` waits for the next step, which starts there, so it does not fire
      // twice.
      if (at < from || at >= to) continue;
      if (!ComponentRegistry::Invoke(go, e->function))
        Log::Error("Animation event '" + e->function + "' on '" + go.name + "' has no receiver");
      // The method may have moved the animator to another state or destroyed it.
      if (entries != entries_ || !IsAlive()) return;
    }
  }
}

const std::vector<std::pair<AnimatorParameterType, const char*>>* EnumNames<AnimatorParameterType>::Get() {
  static const std::vector<std::pair<AnimatorParameterType, const char*>> names = {
      {AnimatorParameterType::Float, "Float"},
      {AnimatorParameterType::Int, "Int"},
      {AnimatorParameterType::Bool, "Bool"},
      {AnimatorParameterType::Trigger, "Trigger"},
  };
  return &names;
}

const std::vector<std::pair<AnimatorConditionMode, const char*>>* EnumNames<AnimatorConditionMode>::Get() {
  static const std::vector<std::pair<AnimatorConditionMode, const char*>> names = {
      {AnimatorConditionMode::If, "If"},         {AnimatorConditionMode::IfNot, "IfNot"},
      {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
      {AnimatorConditionMode::Equals, "Equals"}, {AnimatorConditionMode::NotEqual, "NotEqual"},
  };
  return &names;
}

BY_COMPONENT(Animator);

}  // namespace by
