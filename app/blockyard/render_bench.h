#pragma once
// `blockyard --bench-render`: draws a level-like scene with over 3,000 blocks in view into an
// offscreen buffer of the phone's size and prints frame-time figures.
#include "app/blockyard/options.h"

namespace by {

int RunRenderBench(const RunOptions& options);

}  // namespace by
