#pragma once
// The sound device through OpenAL (libopenal on the desktop, Emscripten's OpenAL on Web Audio in the
// browser): opened by the window back end, absent in headless runs. While it is open, audio sources
// sound on its voices; a clip that finds every voice busy is dropped, as a phone game's effects may be.
namespace by {

class AudioDevice {
 public:
  static constexpr int kVoices = 48;

  // The default output device; false (and logged once) when there is none, and the game plays on
  // silent. Opening twice keeps the first.
  static bool Open();
  static void Close();
  static bool IsOpen();
  // Voices playing now.
  static int Playing();
};

}  // namespace by
