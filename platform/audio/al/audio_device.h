#pragma once
// The sound device through OpenAL (libopenal on the desktop, Emscripten's OpenAL on Web Audio in the
// browser): opened by the window back end, absent in headless runs. Short clips play on a small pool of
// voices; a clip that finds every voice busy is dropped, as a phone game's effects may be.
#include "platform/audio/data/audio_clip.h"

namespace by {

class AudioDevice {
 public:
  static constexpr int kVoices = 8;

  // The default output device; false (and logged) when there is none. Opening twice keeps the first.
  static bool Open();
  static void Close();
  static bool IsOpen();
  // Starts the clip at `gain` (1: as recorded); false when closed, empty, or every voice is busy.
  static bool Play(const AudioClip& clip, float gain = 1.0f);
  // Voices playing now.
  static int Playing();
};

}  // namespace by
