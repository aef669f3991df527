#pragma once
// The world as the renderer sees it: each frame, the boxes of every visible renderer, the outline hulls,
// the particles, the UI and its texture pages, the main camera's view and the lighting go into one plain
// draw list. The window back end builds it in the render phase and hands it to the renderer.
#include "platform/render/data/draw_list.h"

namespace by {

// Raises the render scene's last-moment posing first. Outline widths are pixels of an output
// `outputHeight` pixels high.
void BuildFrame(int outputHeight, FrameDrawList& out);

}  // namespace by
