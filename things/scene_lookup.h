#pragma once
// Scene services found by type. While a scene wakes, objects later in its file are not active yet, so a
// service missed on creation is looked up again when it is first needed.
#include "platform/core/world.h"

namespace by {

template <class T>
T* FindSceneService(Ref<T>& cache) {
  if (!cache) cache = FindObjectOfType<T>();
  return cache.get();
}

}  // namespace by
