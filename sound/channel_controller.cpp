/*
 * Plays sound events on one audio source, one owner at a time. Play checks the locks, replaces the
 * running coroutine and sets new locks; the coroutine fires the one-shots, waits out the start
 * clip and leaves the loop running. Stop cuts this short and plays the ending. They pick clips
 * through Choose, whose counters last from one play to the next.
 */
#include "sound/channel_controller.h"

#include "platform/core/time.h"
#include "sound/sound_random.h"

namespace by {

void SoundEventReceiver::ChannelController::Play(const SoundEventPtr& soundEvent) {
  if (!source_) return;
  const double now = Time::realtimeSinceStartup();
  // A locked event is dropped, not queued: locked at 10.0 for 0.5 s, it is ignored at 10.25 and
  // plays at 10.5.
  if (auto it = lockTimes_.find(soundEvent.get()); it != lockTimes_.end() && it->second > now) return;
  receiver_.StopCoroutine(sequence_);
  sequence_ = receiver_.StartCoroutine(Sequence(soundEvent));
  // Locks are written after the check above, so an event that locks itself still plays this time.
  // A new lock replaces the old deadline.
  for (const LockRule& rule : soundEvent->LockRules)
    if (auto locked = rule.EventToLock.lock()) lockTimes_[locked.get()] = now + rule.LockTime;
}

// The event is taken by value: the coroutine keeps its own share, so the event stays alive across
// the wait.
Routine SoundEventReceiver::ChannelController::Sequence(SoundEventPtr soundEvent) {
  if (!source_ || soundEvent->ClipSets.empty()) {
    activeSoundEvent_ = nullptr;
    co_return;
  }
  activeSoundEvent_ = soundEvent;
  for (const ClipSet& set : soundEvent->ClipSets)
    if (set.PlayType == ClipSetPlayType::OneShot && !set.Clips.empty())
      if (ClipRef clip = Choose(set)) source_->PlayOneShot(clip, set.VolumeScale);
  source_->SetClip(nullptr);
  if (const ClipSet* start = soundEvent->FirstDefaultSet(ClipSetOrderType::Start)) {
    if (PlayOnSource(*start, false) && source_->clip()->seconds() > 0)
      co_await WaitRealSeconds(source_->clip()->seconds());
  }
  if (!source_) {  // went away during the start clip
    activeSoundEvent_ = nullptr;
    co_return;
  }
  // Clearing the start clip lets the last test tell whether a loop took over. If none did, the
  // event gives up the channel, and a later Stop for it does nothing.
  source_->SetClip(nullptr);
  if (const ClipSet* loop = soundEvent->FirstDefaultSet(ClipSetOrderType::Loop)) PlayOnSource(*loop, true);
  if (!source_->clip()) activeSoundEvent_ = nullptr;
}

void SoundEventReceiver::ChannelController::Stop(const SoundEventPtr& soundEvent) {
  if (!source_ || !activeSoundEvent_ || activeSoundEvent_ != soundEvent) return;
  source_->SetClip(nullptr);
  if (const ClipSet* ending = soundEvent->FirstDefaultSet(ClipSetOrderType::Ending)) PlayOnSource(*ending, false);
  // Without this, a Stop during the start clip would let the sequence wake later, clear the ending
  // and start the loop.
  receiver_.StopCoroutine(sequence_);
  activeSoundEvent_ = nullptr;
}

void SoundEventReceiver::ChannelController::Reset(const SoundEventConfig& soundEvent) {
  // Counters are keyed by the address of the set; with the entry gone, Choose starts at 0 again.
  for (const ClipSet& set : soundEvent.ClipSets) sequenceCounters_.erase(&set);
}

bool SoundEventReceiver::ChannelController::PlayOnSource(const ClipSet& set, bool looping) {
  ClipRef clip = Choose(set);
  if (!clip) return false;
  source_->loop = looping;
  source_->volume = set.VolumeScale;
  source_->SetClip(std::move(clip));
  source_->Play();
  return true;
}

ClipRef SoundEventReceiver::ChannelController::Choose(const ClipSet& set) {
  const int count = static_cast<int>(set.Clips.size());
  if (count == 0) return nullptr;
  switch (set.ClipSelectionType) {
    case ClipSelectionType::Random:
      return set.Clips[SoundRandomIndex(count)];
    case ClipSelectionType::Sequence: {
      // The first use inserts 0 and returns it; later uses advance first. Three clips are picked
      // as 0, 1, 2, 0.
      auto [it, first] = sequenceCounters_.try_emplace(&set, 0);
      if (!first) ++it->second;
      return set.Clips[it->second % count];
    }
  }
  return nullptr;
}

}  // namespace by
