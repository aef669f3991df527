#pragma once
// What mining and hitting ask of the sound side. The character's sound controller plays a block's mining
// sound event; the interface's sound player plays hit sounds. Units without them stay silent.
#include <memory>

#include "core/sound_event_player.h"
#include "platform/core/registry.h"

namespace by {

class IMiningSounds {
 public:
  virtual ~IMiningSounds() = default;
  // A sound event configuration asset; none plays nothing.
  virtual void PlayBrickConfig(const std::shared_ptr<Asset>& soundEvent) = 0;
};

}  // namespace by
