#include "sound/sound_global_config.h"

namespace by {
BY_ASSET(SoundGlobalConfig);
}  // namespace by
