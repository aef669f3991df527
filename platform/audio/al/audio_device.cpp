#include "platform/audio/al/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/log.h"

#ifdef __EMSCRIPTEN__
// Browsers keep Web Audio suspended until the page is used. Emscripten resumes on touchstart, which
// Chrome does not count as a use, so the context is also resumed when a touch or click ends or a key goes
// down, until it runs.
EM_JS(void, by_web_resume_audio_on_use, (), {
  function resume() {
    var ctx = typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['pointerup', 'touchend', 'click', 'keydown'].forEach(function(type) {
    document.addEventListener(type, resume, true);
  });
});
#endif

namespace by {
namespace {

struct Voice {
  ALuint source = 0;
  ALuint buffer = 0;  // the clip it plays or last played
};

struct State {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Voice, AudioDevice::kVoices> voices;
};
State& S() {
  static State s;
  return s;
}

bool Busy(const Voice& v) {
  ALint state = AL_STOPPED;
  alGetSourcei(v.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Detaches and frees the buffer of a voice that is not playing.
void Release(Voice& v) {
  if (!v.buffer) return;
  alSourcei(v.source, AL_BUFFER, 0);
  alDeleteBuffers(1, &v.buffer);
  v.buffer = 0;
}

}  // namespace

bool AudioDevice::Open() {
  State& s = S();
  if (s.context) return true;
  s.device = alcOpenDevice(nullptr);
  if (!s.device) {
    Log::Warning("No sound device: the game runs silent");
    return false;
  }
  s.context = alcCreateContext(s.device, nullptr);
  if (!s.context || !alcMakeContextCurrent(s.context)) {
    Log::Warning("The sound device could not be started: the game runs silent");
    Close();
    return false;
  }
  for (Voice& v : s.voices) alGenSources(1, &v.source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("The sound device gave no voices: the game runs silent");
    Close();
    return false;
  }
#ifdef __EMSCRIPTEN__
  by_web_resume_audio_on_use();
#endif
  return true;
}

void AudioDevice::Close() {
  State& s = S();
  if (s.context) {
    for (Voice& v : s.voices) {
      if (!v.source) continue;
      alSourceStop(v.source);
      Release(v);
      alDeleteSources(1, &v.source);
      v.source = 0;
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
  }
  if (s.device) alcCloseDevice(s.device);
  s = State();
}

bool AudioDevice::IsOpen() { return S().context != nullptr; }

bool AudioDevice::Play(const AudioClip& clip, float gain) {
  if (!IsOpen() || clip.samples.empty() || clip.sampleRate <= 0) return false;
  alGetError();  // an older error is not this clip's
  for (Voice& v : S().voices) {
    if (Busy(v)) continue;
    Release(v);
    alGenBuffers(1, &v.buffer);
    alBufferData(v.buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(v.buffer));
    alSourcef(v.source, AL_GAIN, gain);
    alSourcePlay(v.source);
    return alGetError() == AL_NO_ERROR;
  }
  return false;
}

int AudioDevice::Playing() {
  if (!IsOpen()) return 0;
  int n = 0;
  for (const Voice& v : S().voices) n += Busy(v);
  return n;
}

}  // namespace by
