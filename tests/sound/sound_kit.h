#pragma once
// Small sound fixtures: named tone clips of known length, sound events built in code, a sound player on
// an object, and the silent output's record read back as short strings ("+A", "-A", "+L~" for a loop).
#include <memory>
#include <string>
#include <vector>

#include "harness/test_world.h"
#include "platform/audio/data/audio_mixer.h"
#include "platform/audio/data/audio_output.h"
#include "sound/sound_event_config.h"
#include "sound/sound_event_receiver.h"

namespace by::test {

inline ClipRef Clip(const std::string& name, double seconds = 0.1) {
  auto clip = std::make_shared<AudioClip>(MakeTone(440, 440, seconds, 0.5));
  clip->name = name;
  return clip;
}

inline ClipSet Set(ClipSetPlayType play, ClipSetOrderType order, std::vector<ClipRef> clips,
                   ClipSelectionType selection = ClipSelectionType::Random, float volume = 1) {
  ClipSet s;
  s.PlayType = play;
  s.OrderType = order;
  s.ClipSelectionType = selection;
  s.VolumeScale = volume;
  s.Clips = std::move(clips);
  return s;
}
inline ClipSet OneShot(std::vector<ClipRef> clips, float volume = 1) {
  return Set(ClipSetPlayType::OneShot, ClipSetOrderType::Start, std::move(clips), ClipSelectionType::Random, volume);
}
inline ClipSet StartSet(std::vector<ClipRef> clips, float volume = 1) {
  return Set(ClipSetPlayType::Default, ClipSetOrderType::Start, std::move(clips), ClipSelectionType::Random, volume);
}
inline ClipSet LoopSet(std::vector<ClipRef> clips) { return Set(ClipSetPlayType::Default, ClipSetOrderType::Loop, std::move(clips)); }
inline ClipSet EndingSet(std::vector<ClipRef> clips) {
  return Set(ClipSetPlayType::Default, ClipSetOrderType::Ending, std::move(clips));
}

inline SoundEventPtr SoundEvent(const std::string& name, std::vector<ClipSet> sets, SoundChannelPtr channel = nullptr) {
  auto e = std::make_shared<SoundEventConfig>();
  e->name = name;
  e->ClipSets = std::move(sets);
  e->SoundChannel = std::move(channel);
  return e;
}

inline SoundChannelPtr Channel(const std::string& name) {
  auto c = std::make_shared<SoundChannelConfig>();
  c->name = name;
  return c;
}

// What the silent output heard since the last Clear: "+Name" started, "+Name~" started looping, "-Name" stopped.
inline std::vector<std::string> Heard() {
  std::vector<std::string> out;
  for (const auto& e : Audio::Silent().record()) {
    if (e.kind == AudioRecordEntry::Kind::Started)
      out.push_back("+" + e.clip + (e.loop ? "~" : ""));
    else
      out.push_back("-" + e.clip);
  }
  return out;
}
inline std::vector<std::string> Started() {
  std::vector<std::string> out;
  for (const auto& e : Audio::Silent().record())
    if (e.kind == AudioRecordEntry::Kind::Started) out.push_back(e.clip);
  return out;
}

class SoundWorld : public TestWorld {
 public:
  SoundWorld() {
    Audio::SetOutput(nullptr);
    Audio::Silent().ClearRecord();
    for (const char* volume : {"MusicVolume", "SfxVolume"}) AudioMixer::Main().SetFloat(volume, 0);
    Step();  // a frame of time, so real time is past zero
  }
  SoundEventReceiver& Receiver() {
    if (!receiver_) receiver_ = world().CreateObject("Sounds")->AddComponent<SoundEventReceiver>();
    return *receiver_;
  }

 private:
  SoundEventReceiver* receiver_ = nullptr;
};

}  // namespace by::test
