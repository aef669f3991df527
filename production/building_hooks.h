#pragma once
// What buildings ask of parts that other subsystems provide: the character's drop sound, the interface's
// sound player, the counters of what a site still needs, and the world-anchored info panel with its
// production bars. Each is found on the object named where it is used; a missing one stays silent.
#include <memory>

#include "core/sound_event_player.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace by {

// On a character: the sound of a thing it puts down.
class IDropItemSound {
 public:
  virtual ~IDropItemSound() = default;
  virtual void PlayDropItem() = 0;
};

// On a site or a main building: the counters of the things still needed.
class IThingsPatternDisplay {
 public:
  virtual ~IThingsPatternDisplay() = default;
  virtual void SetDisplayEnabled(bool enabled) = 0;
  // Where the counters hang, unless they were placed by hand.
  virtual void TrySetTargetTransformPosition(Vec3 point) = 0;
};

// Anything with a 0 ... 1 progress (production bars).
class IHasProgress {
 public:
  virtual ~IHasProgress() = default;
  virtual float ProgressFactor() const = 0;
};

// On a production bar element: follows a progress.
class IProgressBarElement {
 public:
  virtual ~IProgressBarElement() = default;
  virtual void Init(const IHasProgress* target) = 0;
};

// The scene's panel of UI elements glued to world points.
class IObjectInfosPanel {
 public:
  virtual ~IObjectInfosPanel() = default;
  virtual GameObject* AddElement(const TemplateRef& element, Transform* target, bool overlayJoystick) = 0;
  virtual void RemoveElement(GameObject* element) = 0;
};

}  // namespace by
