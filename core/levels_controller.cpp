#include "core/levels_controller.h"

#include "platform/core/trace.h"

namespace by {

void LevelsController::LoadNext() {
  ++loadNextCalls_;
  Trace::Event("load_next");
}

}  // namespace by
