#pragma once
// The UI of the world. In the input phase it routes the frame's pointer events to UI elements; in the UI
// phase (after the camera rig) it places world-anchored elements, fits safe areas and lays every canvas
// out; the renderer asks it for the frame's geometry.
#include <map>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/pointer_events.h"
#include "platform/render/data/ui_mesh.h"

namespace by {

class Canvas;
class Graphic;
class BackgroundPointerReceiver;
class WorldAnchor;

class UIModule {
 public:
  static constexpr float kDragThreshold = 10;  // pixels a press moves before it becomes a drag

  explicit UIModule(World& world);
  static UIModule& Get() { return World::Get().Module<UIModule>(); }

  // Lays every canvas out now (the UI phase does it each frame).
  void Layout();
  void BuildDrawList(UIDrawList& out);
  // Graphics under a screen point that take raycasts, top-most first (overlay canvases only).
  std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
  // Overlay canvases, the one drawn last first.
  std::vector<Canvas*> CanvasesTopFirst();

  // Pointer events as the input phase feeds them; tests may call them directly.
  void PointerDown(int pointerId, Vec2 position);
  void PointerMove(int pointerId, Vec2 position);
  void PointerUp(int pointerId, Vec2 position);
  // The object a press at that point goes to: the top-most hit graphic, else the background receiver.
  GameObject* PressTarget(Vec2 position);

  // Bookkeeping of the components themselves.
  void TrackCanvas(Canvas* c, bool on);
  void TrackReceiver(BackgroundPointerReceiver* r, bool on);
  void TrackAnchor(WorldAnchor* a, bool on);

 private:
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> press, drag, clickTarget;
  };
  void ReadInput();
  std::vector<Canvas*> SortedCanvases(bool overlay);

  std::vector<Canvas*> canvases_;
  std::vector<BackgroundPointerReceiver*> receivers_;
  std::vector<WorldAnchor*> anchors_;
  std::map<int, PointerState> pointers_;
};

}  // namespace by
