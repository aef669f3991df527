#pragma once
// Keyboard, pointers and the screen size, as one frame sees them. Back ends (GLFW, the browser, a script)
// push device events at any time; the input phase at the start of the next frame applies them in order, so
// a press and a release between two frames still show as down and up in that frame.
// Screen points are pixels from the bottom-left corner, y up. The mouse is pointer 0 (its left button);
// touches are pointers 1 and up.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace by {

class World;
class ScriptedInput;

enum class Key { W, A, S, D, Up, Down, Left, Right, Escape, Space, C, Count };

inline constexpr int kMousePointer = 0;

struct Pointer {
  int id = kMousePointer;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};      // moved this frame
  bool down = false;  // pressed this frame
  bool held = false;  // pressed now
  bool up = false;    // released this frame
};

class Input {
 public:
  explicit Input(World& world);
  static Input& Get();

  // ---- what back ends call ----
  void PushKey(Key key, bool pressed);
  void PushPointerDown(int id, Vec2 position);
  void PushPointerMove(int id, Vec2 position);  // the mouse moves without a button too
  void PushPointerUp(int id, Vec2 position);
  void PushScreenSize(int width, int height);
  // Mouse wheel notches, positive away from the user.
  void PushScroll(float notches);
  // Plays a script from the next input phase on (its clock is real time); null stops it.
  void Play(std::shared_ptr<ScriptedInput> script);
  ScriptedInput* script() const { return script_.get(); }

  // ---- this frame ----
  bool GetKey(Key key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(Key key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }
  // Pressed pointers and those released this frame, in the order they went down.
  const std::vector<Pointer>& pointers() const { return pointers_; }
  const Pointer* GetPointer(int id) const;
  // Touches held now; the mouse is no touch.
  int touchCount() const;
  Vec2 mousePosition() const { return mouse_; }
  // Wheel notches of this frame.
  float scrollDelta() const { return scroll_; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  Vec2 screenSize() const { return Vec2(static_cast<float>(width_), static_cast<float>(height_)); }

  // A joystick direction that every joystick reports while set (scripts and the autoplay bot).
  void SetJoystickOverride(std::optional<Vec2> direction) { joystick_ = direction; }
  std::optional<Vec2> joystickOverride() const { return joystick_; }

 private:
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Scroll };
  struct DeviceEvent {
    Kind kind;
    Key key = Key::W;
    int id = 0;
    Vec2 position{0};  // x: the notches of a scroll
  };
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  void BeginFrame();
  void Apply(const DeviceEvent& e);
  Pointer* Find(int id);

  std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
  std::vector<Pointer> pointers_;
  std::vector<DeviceEvent> queue_;
  Vec2 mouse_{0};
  float scroll_ = 0;
  int width_ = 540;
  int height_ = 960;
  std::optional<Vec2> joystick_;
  std::shared_ptr<ScriptedInput> script_;
};

}  // namespace by
