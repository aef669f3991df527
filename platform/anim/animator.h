#pragma once
// Animator: named parameters the game writes and the renderer reads, and a small state machine whose states
// have a length, a speed and events that call named methods on the object's components. States, transitions
// and parameters are data:
//   {"type": "Animator", "defaultState": "Idle",
//    "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Attack", "type": "Trigger"}],
//    "states": [{"name": "Idle", "loop": true}, {"name": "Attack", "length": 0.5,
//                "events": [{"time": 0.25, "function": "Hit"}]}],
//    "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
//                    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
// It advances in Phase::LateUpdate, after the behaviours' LateUpdate, on game time (or real time).
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/serialize.h"

namespace by {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  double value = 0;  // the start value in data, the current one at run time; bools and triggers are 0 or 1
  template <class D> static void Describe(D& d) {
    d("name", &AnimatorParameter::name);
    d("type", &AnimatorParameter::type);
    d("value", &AnimatorParameter::value);
  }
};

struct AnimatorEvent {
  float time = 0;  // seconds into the state
  std::string function;
  template <class D> static void Describe(D& d) {
    d("time", &AnimatorEvent::time);
    d("function", &AnimatorEvent::function);
  }
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1
  float speed = 1;
  bool loop = false;
  std::vector<AnimatorEvent> events;
  template <class D> static void Describe(D& d) {
    d("name", &AnimatorState::name);
    d("length", &AnimatorState::length);
    d("speed", &AnimatorState::speed);
    d("loop", &AnimatorState::loop);
    d("events", &AnimatorState::events);
  }
};

// If: a bool is true or a trigger is set; IfNot: a bool is false; the others compare with `threshold`.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
  template <class D> static void Describe(D& d) {
    d("parameter", &AnimatorCondition::parameter);
    d("mode", &AnimatorCondition::mode);
    d("threshold", &AnimatorCondition::threshold);
  }
};

// Taken when every condition holds (and, with an exit time, once the state's normalised time reached it).
// An empty `from` is any state; such a transition re-enters the current state only when a trigger asks.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  template <class D> static void Describe(D& d) {
    d("from", &AnimatorTransition::from);
    d("to", &AnimatorTransition::to);
    d("conditions", &AnimatorTransition::conditions);
    d("hasExitTime", &AnimatorTransition::hasExitTime);
    d("exitTime", &AnimatorTransition::exitTime);
  }
};

class Animator : public Behaviour {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // the first state when empty
  float speed = 1;
  bool unscaledTime = false;

  template <class D> static void Describe(D& d) {
    d("parameters", &Animator::parameters);
    d("states", &Animator::states);
    d("transitions", &Animator::transitions);
    d("defaultState", &Animator::defaultState);
    d("speed", &Animator::speed);
    d("unscaledTime", &Animator::unscaledTime);
  }

  // Writes to a parameter that does not exist, or has another type, do nothing.
  void SetFloat(const std::string& name, float v);
  void SetInteger(const std::string& name, int v);
  void SetBool(const std::string& name, bool v);
  // Stays set until a transition consumes it or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Unknown parameters read as 0 / false.
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const;
  bool HasParameter(const std::string& name) const { return Find(name) != nullptr; }

  // Enters a state at once; an unknown name is logged and changes nothing.
  void Play(const std::string& state, float normalizedTime = 0);
  // Empty while the animator has no states.
  const std::string& currentState() const;
  bool IsInState(const std::string& state) const { return currentState() == state; }
  // Seconds in the current state over its length; keeps growing past 1 (the loop count is its whole part).
  float normalizedTime() const;

  // Moves on by dt seconds: takes a transition, then advances the state and fires the events it passes.
  void Advance(float dt);

 protected:
  void Awake() override;

 private:
  const AnimatorParameter* Find(const std::string& name) const;
  AnimatorParameter* Find(const std::string& name, AnimatorParameterType type);
  int StateIndex(const std::string& name) const;
  // The current state, or before the first update the default one; -1 without states.
  int CurrentIndex() const;
  void EnsureState();
  void Enter(int state, float normalizedTime);
  bool Holds(const AnimatorCondition& c) const;
  bool Takes(const AnimatorTransition& t) const;
  void TakeTransition();
  void FireEvents(double from, double to);

  int current_ = -1;
  double time_ = 0;  // seconds into the current state
  int entries_ = 0;  // counts state entries, so events stop when one of them changes the state
};

template <> struct EnumNames<AnimatorParameterType> {
  static const std::vector<std::pair<AnimatorParameterType, const char*>>* Get();
};
template <> struct EnumNames<AnimatorConditionMode> {
  static const std::vector<std::pair<AnimatorConditionMode, const char*>>* Get();
};

}  // namespace by
