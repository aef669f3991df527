#pragma once
// A sound player: raises sound event configuration assets. The interface's object carries one, and so do
// chests, panels and the world map; code that finds none stays silent.
#include <memory>

#include "platform/core/registry.h"

namespace by {

class ISoundEventPlayer {
 public:
  virtual ~ISoundEventPlayer() = default;
  // A sound event configuration asset; none plays nothing.
  virtual void Play(const std::shared_ptr<Asset>& soundEvent) = 0;
};

}  // namespace by
