#include "sound/music_changer.h"

#include "platform/core/registry.h"
#include "sound/audio_controller.h"

namespace by {

BY_COMPONENT(MusicChanger);

void MusicChanger::Awake() {
  if (auto* music = AudioController::Instance()) music->SetNewMusic(musicClip);
}

// Only a music player that still exists: one going away with the run is not made again.
void MusicChanger::OnDestroy() {
  if (!defaultOnDestroy) return;
  if (auto* music = AudioController::Existing(); music && music->isActiveAndEnabled()) music->SetNewMusic(nullptr);
}

}  // namespace by
