/*
 * Cycles through a clip list in an endless coroutine, which Start launches only when there is a
 * music player and at least one clip; otherwise the component disables itself.
 */
#include "sound/auto_music_changer.h"

#include "platform/core/registry.h"
#include "sound/sound_random.h"

namespace by {

BY_COMPONENT(AutoMusicChanger);

void AutoMusicChanger::Start() {
  if (!musicController || musicClips.empty()) return SetEnabled(false);
  const int count = static_cast<int>(musicClips.size());
  // An index out of range, such as the default -1, is replaced by a random one; a valid preset
  // index is kept.
  if (currentClipIndex < 0 || currentClipIndex >= count) currentClipIndex = SoundRandomIndex(count);
  StartCoroutine(PlayList());
}

Routine AutoMusicChanger::PlayList() {
  while (true) {
    musicController->SetNewMusic(musicClips[currentClipIndex]);
    // The wait comes before the test, so a clip gets at least 1.5 s; without a source the list
    // advances at every check.
    do co_await WaitRealSeconds(kCheckSeconds);
    while (source && source->isPlaying());
    currentClipIndex = (currentClipIndex + 1) % static_cast<int>(musicClips.size());
  }
}

}  // namespace by
