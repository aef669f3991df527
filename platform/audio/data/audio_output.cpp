/*
 * Holds the current output pointer with a count of its changes, and implements the silent output
 * used while that pointer is null. The silent output lists the voices started and not yet stopped,
 * and logs starts and stops with their real time.
 */
#include "platform/audio/data/audio_output.h"

#include <algorithm>

#include "platform/core/time.h"

namespace by {
namespace {
AudioOutput*& Current() {
  static AudioOutput* output = nullptr;
  return output;
}
int& Generation() {
  static int generation = 0;
  return generation;
}
}  // namespace

int SilentAudioOutput::Start(const ClipRef& clip, bool loop, float gain, float, double) {
  const std::string name = clip ? clip->name : std::string();
  playing_.push_back({nextHandle_, name, loop, gain});
  Add({AudioRecordEntry::Kind::Started, name, loop, gain, Time::realtimeSinceStartup()});
  return nextHandle_++;
}

void SilentAudioOutput::Stop(int voice) {
  auto it = std::find_if(playing_.begin(), playing_.end(), [voice](const Playing& p) { return p.handle == voice; });
  if (it == playing_.end()) return;
  Add({AudioRecordEntry::Kind::Stopped, it->clip, it->loop, it->gain, Time::realtimeSinceStartup()});
  playing_.erase(it);
}

void SilentAudioOutput::Set(int voice, float gain, float) {
  for (Playing& p : playing_)
    if (p.handle == voice) p.gain = gain;
}

void SilentAudioOutput::Add(AudioRecordEntry e) {
  record_.push_back(std::move(e));
  // The 513th entry pushes out the oldest.
  if (record_.size() > kRecordLength) record_.pop_front();
}

AudioOutput& Audio::Output() { return Current() ? *Current() : Silent(); }
void Audio::SetOutput(AudioOutput* output) {
  Current() = output;
  // Sources compare this count with the one stored in each voice, so a change makes them start
  // their voices again instead of using handles of the former output.
  ++Generation();
}
int Audio::generation() { return Generation(); }
SilentAudioOutput& Audio::Silent() {
  static SilentAudioOutput silent;
  return silent;
}

}  // namespace by
