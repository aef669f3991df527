#pragma once
// Where audio sources sound. The sound device installs its output when it opens; until then (headless
// runs, tests, a machine without sound) a silent output takes the voices, keeps time like a device would
// (through the sources) and records what started and stopped, so tests can assert what plays.
#include <deque>
#include <string>

#include "platform/audio/data/audio_clip.h"

namespace by {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts `clip` `offset` seconds in, at a linear gain and pitch; the handle names the voice later, and
  // is negative when the output has no voice free (the sound is dropped).
  virtual int Start(const ClipRef& clip, bool loop, float gain, float pitch, double offset) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Set(int voice, float gain, float pitch) = 0;
};

struct AudioRecordEntry {
  enum class Kind { Started, Stopped };
  Kind kind = Kind::Started;
  std::string clip;  // the clip's name
  bool loop = false;
  float gain = 0;
  double time = 0;  // real seconds since start-up
};

class SilentAudioOutput : public AudioOutput {
 public:
  static constexpr size_t kRecordLength = 512;  // the newest entries; a long headless run keeps no more

  int Start(const ClipRef& clip, bool loop, float gain, float pitch, double offset) override;
  void Stop(int voice) override;
  void Set(int voice, float gain, float pitch) override;

  const std::deque<AudioRecordEntry>& record() const { return record_; }
  void ClearRecord() { record_.clear(); }

 private:
  struct Playing {
    int handle;
    std::string clip;
    bool loop;
    float gain;
  };
  void Add(AudioRecordEntry e);
  std::deque<AudioRecordEntry> record_;
  std::deque<Playing> playing_;
  int nextHandle_ = 1;
};

class Audio {
 public:
  static AudioOutput& Output();
  // The output sources play on from now (what plays moves over); none goes back to the silent one.
  static void SetOutput(AudioOutput* output);
  // Counts the changes of output, so a source knows its voices are on another one.
  static int generation();
  static SilentAudioOutput& Silent();
};

}  // namespace by
