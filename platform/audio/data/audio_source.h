#pragma once
// A component that plays clips: one clip of its own (once or looping) and any number of one-shots fired
// over it, at its volume and pitch, through a mixer group. It keeps the play position itself, in real
// time, so what it reports is the same on the silent output as on a device.
//   {"type": "AudioSource", "clip": "Audio/MusicMenu", "loop": true, "output": "Music", "playOnAwake": true}
#include <string>
#include <vector>

#include "platform/audio/data/clip_loader.h"
#include "platform/core/behaviour.h"

namespace by {

class AudioSource : public Behaviour {
 public:
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool playOnAwake = false;
  std::string output;  // the mixer group; none plays at full gain

  template <class D> static void Describe(D& d) {
    d("clip", &AudioSource::clip_);
    d("loop", &AudioSource::loop);
    d("volume", &AudioSource::volume);
    d("pitch", &AudioSource::pitch);
    d("playOnAwake", &AudioSource::playOnAwake);
    d("output", &AudioSource::output);
  }

  const ClipRef& clip() const { return clip_; }
  // A new clip (or none) stops the one that plays.
  void SetClip(ClipRef clip);
  // Starts the clip from its beginning; a clip already playing restarts.
  void Play();
  void Stop();
  // Fires a clip over whatever plays, at `volumeScale` of the source's volume; Stop does not end it.
  void PlayOneShot(const ClipRef& clip, float volumeScale = 1);

  bool isPlaying() const { return main_.handle != 0; }
  double time() const { return main_.position; }
  int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

  // Moves every voice on by real seconds and applies volume, pitch and the mixer; the source's own
  // Update does it each frame.
  void Advance(double realSeconds);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Voice {
    ClipRef clip;
    int handle = 0;  // 0: not playing; negative: playing where the output had no voice
    int generation = 0;  // of the output it plays on
    double position = 0;
    float volumeScale = 1;
    float appliedGain = -1, appliedPitch = -1;
  };
  float GainOf(const Voice& v) const;
  void StartVoice(Voice& v, bool looping);
  // Starts the voice where it stands on the output in use now.
  void Attach(Voice& v, bool looping);
  void End(Voice& v);
  // False once a voice that does not loop has played its clip to the end.
  bool Move(Voice& v, bool looping, double realSeconds);

  ClipRef clip_;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace by
