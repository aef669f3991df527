/*
 * Turns queued device events into the key, pointer and scroll state that one frame sees. Except
 * for the screen size, which takes effect at once, the Push calls only append to a queue.
 * BeginFrame, hooked to the input phase, clears the last frame's edges, lets the script add its
 * events and then applies the queue in order, so this state stays fixed until the next input
 * phase.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"

namespace by {

Input::Input(World& world) {
  world.AddSystem(Phase::Input, [this] { BeginFrame(); });
}

Input& Input::Get() { return World::Get().Module<Input>(); }

void Input::PushKey(Key key, bool pressed) {
  // Count is also the size of the key array, so using it as an index would read one past the end.
  if (key == Key::Count) return;
  queue_.push_back({pressed ? Kind::KeyDown : Kind::KeyUp, key, 0, {}});
}

// Pointer and scroll events carry Key::W only as filler: Apply indexes the key array before it
// looks at the kind, so the key must be a valid one.
void Input::PushPointerDown(int id, Vec2 position) { queue_.push_back({Kind::PointerDown, Key::W, id, position}); }
void Input::PushPointerMove(int id, Vec2 position) { queue_.push_back({Kind::PointerMove, Key::W, id, position}); }
void Input::PushPointerUp(int id, Vec2 position) { queue_.push_back({Kind::PointerUp, Key::W, id, position}); }
void Input::PushScroll(float notches) { queue_.push_back({Kind::Scroll, Key::W, kMousePointer, Vec2(notches, 0)}); }

void Input::PushScreenSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void Input::Play(std::shared_ptr<ScriptedInput> script) { script_ = std::move(script); }

const Pointer* Input::GetPointer(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

Pointer* Input::Find(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

int Input::touchCount() const {
  return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(),
                                        [](const Pointer& p) { return p.held && p.id != kMousePointer; }));
}

void Input::BeginFrame() {
  // A released pointer stays listed for the rest of its frame so that its up flag can be read, and
  // goes here at the next one.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
  for (auto& p : pointers_) {
    p.down = p.up = false;
    p.delta = Vec2(0);
  }
  for (auto& k : keys_) k.down = k.up = false;
  scroll_ = 0;
  // The script pushes before the queue is taken, so its events count in this same frame, after
  // those already waiting.
  if (script_) script_->Step(Time::unscaledDeltaTime(), *this);
  std::vector<DeviceEvent> events;
  events.swap(queue_);
  for (auto& e : events) Apply(e);
}

void Input::Apply(const DeviceEvent& e) {
  KeyState& k = keys_[Index(e.key)];
  Pointer* p = Find(e.id);
  if (e.kind == Kind::Scroll) {
    scroll_ += e.position.x;
    return;
  }
  if (e.id == kMousePointer && e.kind != Kind::KeyDown && e.kind != Kind::KeyUp) mouse_ = e.position;
  switch (e.kind) {
    case Kind::Scroll:
      break;
    case Kind::KeyDown:
      // A repeated press of a held key gives no second down edge.
      if (!k.held) k.held = k.down = true;
      break;
    case Kind::KeyUp:
      if (k.held) {
        k.held = false;
        k.up = true;
      }
      break;
    case Kind::PointerDown: {
      if (p && p->held) break;
      // Released and pressed again between two frames: both show in this one.
      bool releasedThisFrame = p && p->up;
      if (!p) {
        pointers_.push_back(Pointer{});
        p = &pointers_.back();
      }
      *p = Pointer{e.id, e.position, e.position, Vec2(0), true, true, releasedThisFrame};
      break;
    }
    case Kind::PointerMove:
      if (p && p->held) {
        p->delta += e.position - p->position;
        p->position = e.position;
      }
      break;
    case Kind::PointerUp:
      if (p && p->held) {
        // Moves add up over the frame: steps of 3 and 4 pixels give a delta of 7.
        p->delta += e.position - p->position;
        p->position = e.position;
        p->held = false;
        p->up = true;
      }
      break;
  }
}

}  // namespace by
