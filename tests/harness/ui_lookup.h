#pragma once
// Finding interface objects in a test's world, and where they are drawn.
#include <string>

#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace by::test {

// The object of that name, inactive ones too (finds see active objects only); none when there is none.
inline GameObject* FindAny(const std::string& name) {
  GameObject* found = nullptr;
  World::Get().ForEachObject([&](GameObject& go) {
    if (go.name == name) found = &go;
    return found == nullptr;
  });
  return found;
}

// Screen pixels covered by a rectangle (on an overlay canvas).
inline Rect ScreenRect(const RectTransform& rt) {
  Vec3 c[4];
  rt.GetWorldCorners(c);
  return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

}  // namespace by::test
