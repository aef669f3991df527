/*
 * Looks a config up by type in list order, passing over empty slots in the list.
 */
#include "aspects/character_aspects_config.h"

namespace by {

BY_ASSET(CharacterAspectsConfig);

std::shared_ptr<AspectConfig> CharacterAspectsConfig::Find(AspectType type) const {
  for (auto& config : Configs)
    if (config && config->AspectType() == type) return config;
  return nullptr;
}

}  // namespace by
