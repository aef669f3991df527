#pragma once
// A script of input for tests and the autoplay bot: keys held, pointer presses, moves, drags and releases
// at screen points, and joystick directions, each at a time on the script's clock (real seconds since the
// input module began to play it). Actions that fall due in a frame reach the input phase of that frame in
// time order.
//   auto script = std::make_shared<ScriptedInput>();
//   script->HoldKey(0, Key::W, 1.5).Drag(2, 1, {100, 100}, {160, 100}, 0.5).Joystick(3, {0, 1}, 2);
//   Input::Get().Play(script);
#include <vector>

#include "platform/input/input.h"

namespace by {

class ScriptedInput {
 public:
  ScriptedInput& HoldKey(double at, Key key, double seconds);  // 0 s: down and up in one frame
  ScriptedInput& PointerDown(double at, int id, Vec2 position);
  ScriptedInput& PointerMove(double at, int id, Vec2 position);
  ScriptedInput& PointerUp(double at, int id, Vec2 position);
  ScriptedInput& Tap(double at, int id, Vec2 position);
  // Down at `from`, moving on a straight line every frame, up at `to` once `seconds` passed.
  ScriptedInput& Drag(double at, int id, Vec2 from, Vec2 to, double seconds);
  // Every joystick reports `direction` for `seconds`, then the override ends.
  ScriptedInput& Joystick(double at, Vec2 direction, double seconds);

  double time() const { return clock_; }
  bool finished() const;

  // Called by the input module at the start of every frame it plays this script.
  void Step(double dt, Input& input);

 private:
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Drag, Joystick };
  struct Action {
    double at = 0;
    double end = 0;
    Kind kind = Kind::KeyDown;
    Key key = Key::W;
    int id = 0;
    Vec2 a{0}, b{0};
    bool begun = false;
    bool done = false;
  };
  ScriptedInput& Add(Action a);
  void Run(Action& a, Input& input);

  std::vector<Action> actions_;  // by time, then in the order they were added
  double clock_ = 0;
};

}  // namespace by
