/*
 * Creates an object that outlives scene changes and, each frame, tests whether its button can be
 * pressed yet; the first time it can, it plays one tap there and falls silent.
 */
#include "autoplay/scheduled_press.h"

#include <memory>

#include "autoplay/screen_reading.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"

namespace by {

BY_COMPONENT_ADDED_BY_CODE(ScheduledPress);

ScheduledPress* ScheduledPress::Enable(const std::string& button, double atSeconds) {
  GameObject* go = World::Get().CreateObject("[ScheduledPress]");
  World::Get().DontDestroyOnLoad(go);
  auto* press = go->AddComponent<ScheduledPress>();
  press->button = button;
  press->at = atSeconds;
  return press;
}

void ScheduledPress::Update() {
  Vec2 center;
  // The cheap tests come first, so the button search runs only once the time has come and until
  // the press is made.
  if (pressed_ || Time::time() < at || !screen::ButtonCenter(button, center)) return;
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, kMousePointer, center);
  Input::Get().Play(script);
  pressed_ = true;
  Trace::Event("press", {{"button", button}, {"x", center.x}, {"y", center.y}});
}

}  // namespace by
