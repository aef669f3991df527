#pragma once
// The page's canvas in the browser build. Emscripten's GLFW sizes the drawing buffer in CSS pixels and
// turns every touch into the one mouse, so the browser build sizes the buffer and reads pointers itself.
#ifdef __EMSCRIPTEN__

#include "platform/render/data/screen.h"

namespace by::browser {

struct CanvasSize {
  int width = 0;  // of the drawing buffer, in pixels
  int height = 0;
  float pixelRatio = 1;  // the device's pixels per CSS pixel
};

// Pointer events into the input module: the mouse is pointer 0, each finger or pen its own pointer from 1.
void ListenToPointers();
// Keeps the drawing buffer at the canvas's displayed size times the device-pixel ratio; that size.
CanvasSize FitCanvas();
// The part of the canvas clear of notches, rounded corners and bars: the page's safe-area insets
// (env(safe-area-inset-*), with viewport-fit=cover) in drawing-buffer pixels from the bottom left.
Rect SafeArea();

}  // namespace by::browser

#endif
