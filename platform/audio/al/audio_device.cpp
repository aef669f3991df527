/*
 * Plays clips through OpenAL on a fixed set of sources, called voices. Open creates device,
 * context and voices in that order and only then hands the output to Audio; Close undoes this in
 * reverse, also after a partial Open. Starting a clip uploads its samples on first use, takes a
 * free voice and returns a handle that later Stop and Set calls check before touching the source.
 * When no device opens, the game goes on without an output.
 */
#include "platform/audio/al/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/audio/data/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"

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
    // Listens in the capture phase, so a page handler that stops propagation on an inner element
    // does not block it.
    document.addEventListener(type, resume, true);
  });
});
#endif

namespace by {
namespace {

// A clip's samples uploaded once; dropped with the clip.
struct Buffer {
  // The map is keyed by the clip's address, which a later clip may reuse; expiry shows that the
  // entry's own clip is gone.
  std::weak_ptr<const AudioClip> clip;
  ALuint id = 0;
};

class OpenAlOutput : public AudioOutput {
 public:
  bool Init() {
    for (ALuint& s : sources_) alGenSources(1, &s);
    return alGetError() == AL_NO_ERROR;
  }
  ~OpenAlOutput() override {
    for (ALuint& s : sources_) {
      if (!s) continue;
      alSourceStop(s);
      // OpenAL does not delete a buffer still attached to a source, so sources let go before the
      // buffers are deleted.
      alSourcei(s, AL_BUFFER, 0);
      alDeleteSources(1, &s);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
  }

  int Start(const ClipRef& clip, bool loop, float gain, float pitch, double offset) override {
    alGetError();  // an older error is not this clip's
    ALuint buffer = BufferOf(clip);
    if (!buffer) return -1;
    for (size_t i = 0; i < sources_.size(); ++i) {
      // A voice whose sound has run out is free again even though nobody stopped it.
      if (taken_[i] && Playing(sources_[i])) continue;
      ALuint s = sources_[i];
      // OpenAL refuses a new buffer on a source that is playing or paused.
      alSourceStop(s);
      alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
      alSourcef(s, AL_GAIN, gain);
      alSourcef(s, AL_PITCH, PitchOf(pitch));
      alSourcef(s, AL_SEC_OFFSET, static_cast<float>(offset));
      alSourcePlay(s);
      if (alGetError() != AL_NO_ERROR) {
        ReportError(clip->name);
        return -1;
      }
      taken_[i] = true;
      ++serial_[i];
      ++started_;
      return Handle(i);
    }
    // All voices are busy: the new sound is dropped and none that is playing gets cut off.
    ++dropped_;
    return -1;
  }
  void Stop(int voice) override {
    if (ALuint s = SourceOf(voice)) {
      alSourceStop(s);
      taken_[Index(voice)] = false;
    }
  }
  void Set(int voice, float gain, float pitch) override {
    if (ALuint s = SourceOf(voice)) {
      alSourcef(s, AL_GAIN, gain);
      alSourcef(s, AL_PITCH, PitchOf(pitch));
    }
  }
  int started() const { return started_; }
  int dropped() const { return dropped_; }
  int errors() const { return errors_; }
  int PlayingCount() const {
    int n = 0;
    for (ALuint s : sources_) n += Playing(s);
    return n;
  }

 private:
  // OpenAL takes no pitch of 0; a paused voice is the nearest.
  static float PitchOf(float p) { return p > 0.01f ? p : 0.01f; }
  static bool Playing(ALuint s) {
    ALint state = AL_STOPPED;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  // A handle carries the voice's index and its start count, so a stale handle does not touch a reused voice.
  int Handle(size_t i) const { return static_cast<int>(serial_[i] * kVoices + i + 1); }
  // Undoes Handle. If kVoices were 8, voice 2 on its third start would have handle 3 * 8 + 2 + 1 =
  // 27, and 26 % 8 gives 2 again.
  static size_t Index(int handle) { return static_cast<size_t>(handle - 1) % kVoices; }
  ALuint SourceOf(int handle) const {
    if (handle <= 0) return 0;
    size_t i = Index(handle);
    return taken_[i] && Handle(i) == handle ? sources_[i] : 0;
  }
  void ReportError(const std::string& clip) {
    if (errors_++ == 0) Log::Error("The sound device refused to play " + clip);
  }
  ALuint BufferOf(const ClipRef& clip) {
    if (!clip || clip->frames() == 0 || clip->channels > 2) return 0;
    // Expired entries go before the lookup, so a new clip at a reused address does not get the old
    // clip's samples.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.id);
        it = buffers_.erase(it);
      } else {
        ++it;
      }
    }
    Buffer& b = buffers_[clip.get()];
    if (!b.id) {
      alGenBuffers(1, &b.id);
      // OpenAL copies the samples here, so the buffer does not depend on the clip's memory
      // afterwards.
      alBufferData(b.id, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                   static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
      b.clip = clip;
    }
    return b.id;
  }

  static constexpr int kVoices = AudioDevice::kVoices;
  std::array<ALuint, kVoices> sources_{};
  std::array<bool, kVoices> taken_{};
  std::array<int, kVoices> serial_{};
  std::map<const AudioClip*, Buffer> buffers_;
  int started_ = 0, dropped_ = 0, errors_ = 0;
};

struct State {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::unique_ptr<OpenAlOutput> output;
  bool warned = false;
};
State& S() {
  static State s;
  return s;
}

// Warns only the first time, so repeated attempts to open do not fill the log, and releases
// whatever Open had already created.
bool Fail(const char* why) {
  if (!S().warned) Log::Warning(why);
  S().warned = true;
  AudioDevice::Close();
  return false;
}

}  // namespace

bool AudioDevice::Open() {
  State& s = S();
  if (s.context) return true;
  s.device = alcOpenDevice(nullptr);
  if (!s.device) return Fail("No sound device: the game runs silent");
  s.context = alcCreateContext(s.device, nullptr);
  if (!s.context || !alcMakeContextCurrent(s.context)) return Fail("The sound device could not be started: the game runs silent");
  s.output = std::make_unique<OpenAlOutput>();
  if (!s.output->Init()) return Fail("The sound device gave no voices: the game runs silent");
#ifdef __EMSCRIPTEN__
  by_web_resume_audio_on_use();
#endif
  Audio::SetOutput(s.output.get());
  Trace::Event("audio_device", {{"open", true}});
  return true;
}

void AudioDevice::Close() {
  State& s = S();
  // Audio lets go of the output before it is destroyed below.
  Audio::SetOutput(nullptr);
  if (s.output)
    Trace::Event("audio_device", {{"open", false}, {"started", s.output->started()}, {"dropped", s.output->dropped()},
                                  {"errors", s.output->errors()}});
  // The output's destructor makes OpenAL calls, so it must run while the context is still current.
  s.output.reset();
  if (s.context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
  }
  // A device can be closed only after its contexts are destroyed.
  if (s.device) alcCloseDevice(s.device);
  s.device = nullptr;
  s.context = nullptr;
}

bool AudioDevice::IsOpen() { return S().context != nullptr; }

int AudioDevice::Playing() { return S().output ? S().output->PlayingCount() : 0; }

}  // namespace by
