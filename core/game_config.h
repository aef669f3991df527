#pragma once
// The top-level configuration asset, loaded from the resource path "GameConfig".
#include "platform/core/registry.h"

namespace by {

struct GameConfig : Asset {
  bool UseDebugPanel = false;  // whether the in-game debug panel may be opened

  template <class D> static void Describe(D& d) { d("UseDebugPanel", &GameConfig::UseDebugPanel); }
};

}  // namespace by
