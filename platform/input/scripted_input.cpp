/*
 * Replays timed input actions through the same Push calls that real devices use. The builder calls
 * keep the actions sorted by start time; Step advances the clock and runs the ones that are due.
 * Keys and single pointer events run once, while drags and joystick directions run every step
 * until their end time has passed.
 */
#include "platform/input/scripted_input.h"

#include <algorithm>

namespace by {

// Frame deltas are floats: an action at 1 s runs on the 60th frame of 1/60 s.
constexpr double kClockTolerance = 1e-6;

ScriptedInput& ScriptedInput::Add(Action a) {
  // Inserting after actions of equal time keeps the order of the calls, which Tap relies on to
  // press before it releases.
  auto at = std::upper_bound(actions_.begin(), actions_.end(), a.at,
                             [](double t, const Action& x) { return t < x.at; });
  actions_.insert(at, a);
  return *this;
}

ScriptedInput& ScriptedInput::HoldKey(double at, Key key, double seconds) {
  Add({at, at, Kind::KeyDown, key});
  // The end of 0 has no effect, since Run marks key actions done after one run.
  return Add({at + std::max(seconds, 0.0), 0, Kind::KeyUp, key});
}

ScriptedInput& ScriptedInput::PointerDown(double at, int id, Vec2 p) {
  return Add({at, at, Kind::PointerDown, Key::W, id, p});
}

ScriptedInput& ScriptedInput::PointerMove(double at, int id, Vec2 p) {
  return Add({at, at, Kind::PointerMove, Key::W, id, p});
}

ScriptedInput& ScriptedInput::PointerUp(double at, int id, Vec2 p) {
  return Add({at, at, Kind::PointerUp, Key::W, id, p});
}

ScriptedInput& ScriptedInput::Tap(double at, int id, Vec2 p) { return PointerDown(at, id, p).PointerUp(at, id, p); }

ScriptedInput& ScriptedInput::Drag(double at, int id, Vec2 from, Vec2 to, double seconds) {
  return Add({at, at + std::max(seconds, 0.0), Kind::Drag, Key::W, id, from, to});
}

ScriptedInput& ScriptedInput::Joystick(double at, Vec2 direction, double seconds) {
  return Add({at, at + std::max(seconds, 0.0), Kind::Joystick, Key::W, 0, direction});
}

bool ScriptedInput::finished() const {
  return std::all_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.done; });
}

void ScriptedInput::Step(double dt, Input& input) {
  clock_ += dt;
  for (Action& a : actions_) {
    // The list is sorted by start time, so nothing after the first action still to come can be
    // due.
    if (a.at > clock_ + kClockTolerance) break;
    if (!a.done) Run(a, input);
  }
}

void ScriptedInput::Run(Action& a, Input& input) {
  // A drag that is already over on its first run still sends its press, its move to the end point
  // and its release, all in one step.
  bool over = clock_ + kClockTolerance >= a.end;
  switch (a.kind) {
    case Kind::KeyDown: input.PushKey(a.key, true); break;
    case Kind::KeyUp: input.PushKey(a.key, false); break;
    case Kind::PointerDown: input.PushPointerDown(a.id, a.a); break;
    case Kind::PointerMove: input.PushPointerMove(a.id, a.a); break;
    case Kind::PointerUp: input.PushPointerUp(a.id, a.a); break;
    case Kind::Drag: {
      if (!a.begun) input.PushPointerDown(a.id, a.a);
      double span = a.end - a.at;
      // A drag from x 100 to 160 that starts at 2 s and lasts 0.5 s has f = 0.2 at 2.1 s, so the
      // pointer is at x 112.
      float f = over || span <= 0 ? 1.0f : static_cast<float>((clock_ - a.at) / span);
      input.PushPointerMove(a.id, a.a + (a.b - a.a) * f);
      if (over) input.PushPointerUp(a.id, a.b);
      break;
    }
    case Kind::Joystick:
      // Set once, the direction holds by itself until the action's last run clears it.
      if (!a.begun) input.SetJoystickOverride(a.a);
      if (over) input.SetJoystickOverride(std::nullopt);
      break;
  }
  a.begun = true;
  a.done = (a.kind != Kind::Drag && a.kind != Kind::Joystick) || over;
}

}  // namespace by
