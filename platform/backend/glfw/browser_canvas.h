#pragma once
// The page's canvas in the browser build. Emscripten's GLFW sizes the drawing buffer in CSS pixels and
// turns every touch into the one mouse, so the browser build sizes the buffer and reads pointers itself.
#ifdef __EMSCRIPTEN__

namespace by::browser {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Pointer events into the input module: the mouse is pointer 0, each finger or pen its own pointer from 1.
void ListenToPointers();
// Keeps the drawing buffer at the canvas's displayed size times the device-pixel ratio; that size.
PixelSize FitCanvas();

}  // namespace by::browser

#endif
