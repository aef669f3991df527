#ifdef __EMSCRIPTEN__
#include "platform/backend/glfw/browser_canvas.h"

#include <emscripten.h>

#include "platform/input/input.h"

// Pointer events cover the mouse, fingers and pens alike. Fingers get the lowest free pointer number while
// they are down; points are drawing-buffer pixels from the bottom left. Capturing the pointer keeps a drag
// that leaves the canvas ours until the finger lifts.
EM_JS(void, by_web_listen_to_pointers, (), {
  var canvas = Module['canvas'];
  var held = {};
  function gameId(e) {
    if (e.pointerId in held) return held[e.pointerId];
    if (e.pointerType == 'mouse') return 0;
    var used = Object.values(held), id = 1;
    while (used.indexOf(id) >= 0) ++id;
    return id;
  }
  function send(kind, e, id) {
    var r = canvas.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return;
    _by_web_pointer(kind, id, (e.clientX - r.left) * canvas.width / r.width,
                    (r.bottom - e.clientY) * canvas.height / r.height);
  }
  canvas.addEventListener('pointerdown', function(e) {
    if ((e.pointerType == 'mouse' && e.button != 0) || e.pointerId in held) return;
    e.preventDefault();
    held[e.pointerId] = gameId(e);
    try {
      canvas.setPointerCapture(e.pointerId);
    } catch (ignored) {
    }
    send(0, e, held[e.pointerId]);
  });
  canvas.addEventListener('pointermove', function(e) {
    if (e.pointerId in held || e.pointerType == 'mouse') send(1, e, gameId(e));
  });
  function release(e) {
    if (!(e.pointerId in held)) return;
    send(2, e, held[e.pointerId]);
    delete held[e.pointerId];
  }
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
});

// The displayed size comes from the page's layout; the buffer follows it whenever it or the ratio changes
// (rotation, zoom, moving the window to another screen).
EM_JS(void, by_web_fit_canvas, (int* size), {
  var canvas = Module['canvas'];
  var r = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
  var w = Math.max(1, Math.round(r.width * ratio)), h = Math.max(1, Math.round(r.height * ratio));
  if (canvas.width != w) canvas.width = w;
  if (canvas.height != h) canvas.height = h;
  HEAP32[size >> 2] = w;
  HEAP32[(size >> 2) + 1] = h;
});

extern "C" EMSCRIPTEN_KEEPALIVE void by_web_pointer(int kind, int id, double x, double y) {
  by::Vec2 p(static_cast<float>(x), static_cast<float>(y));
  by::Input& input = by::Input::Get();
  if (kind == 0) input.PushPointerDown(id, p);
  else if (kind == 1) input.PushPointerMove(id, p);
  else input.PushPointerUp(id, p);
}

namespace by::browser {

void ListenToPointers() { by_web_listen_to_pointers(); }

PixelSize FitCanvas() {
  int size[2] = {1, 1};
  by_web_fit_canvas(size);
  return {size[0], size[1]};
}

}  // namespace by::browser
#endif
