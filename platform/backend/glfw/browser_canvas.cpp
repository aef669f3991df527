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
EM_JS(void, by_web_fit_canvas, (int* size, float* ratioOut), {
  var canvas = Module['canvas'];
  var r = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
  var w = Math.max(1, Math.round(r.width * ratio)), h = Math.max(1, Math.round(r.height * ratio));
  if (canvas.width != w) canvas.width = w;
  if (canvas.height != h) canvas.height = h;
  HEAP32[size >> 2] = w;
  HEAP32[(size >> 2) + 1] = h;
  HEAPF32[ratioOut >> 2] = ratio;
});

// CSS cannot be asked for env() directly: a hidden fixed element padded by the insets is measured instead.
// The safe part of the viewport, cut to the canvas, goes out as x, y, width, height in buffer pixels.
EM_JS(void, by_web_safe_area, (float* out), {
  var probe = Module.bySafeAreaProbe;
  if (!probe) {
    probe = Module.bySafeAreaProbe = document.createElement('div');
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
  }
  var s = getComputedStyle(probe), canvas = Module['canvas'], r = canvas.getBoundingClientRect();
  var left = Math.max(r.left, parseFloat(s.paddingLeft) || 0);
  var top = Math.max(r.top, parseFloat(s.paddingTop) || 0);
  var right = Math.min(r.right, window.innerWidth - (parseFloat(s.paddingRight) || 0));
  var bottom = Math.min(r.bottom, window.innerHeight - (parseFloat(s.paddingBottom) || 0));
  var sx = r.width > 0 ? canvas.width / r.width : 1, sy = r.height > 0 ? canvas.height / r.height : 1;
  HEAPF32[out >> 2] = (left - r.left) * sx;
  HEAPF32[(out >> 2) + 1] = (r.bottom - bottom) * sy;
  HEAPF32[(out >> 2) + 2] = Math.max(0, right - left) * sx;
  HEAPF32[(out >> 2) + 3] = Math.max(0, bottom - top) * sy;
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

CanvasSize FitCanvas() {
  int size[2] = {1, 1};
  float ratio = 1;
  by_web_fit_canvas(size, &ratio);
  return {size[0], size[1], ratio};
}

Rect SafeArea() {
  float r[4] = {0, 0, 0, 0};
  by_web_safe_area(r);
  return Rect{r[0], r[1], r[2], r[3]};
}

}  // namespace by::browser
#endif
