#pragma once
// What to play when something happens: a data asset raised on a sound player. Clip sets say which clips
// play (one-shots over what plays, or a start clip, a loop and an ending on the channel's own source) and
// how one is chosen; lock rules hold events back for a while after this one starts.
//   {"type": "SoundEventConfig", "ClipSets": [{"PlayType": "OneShot", "Clips": ["Audio/Coin1"]}],
//    "LockRules": [{"EventToLock": "Sounds/Coin", "LockTime": 0.05}]}
#include <memory>
#include <vector>

#include "platform/audio/data/clip_loader.h"
#include "platform/core/registry.h"

namespace by {

// Names a channel; only its identity matters.
struct SoundChannelConfig : Asset {
  template <class D> static void Describe(D&) {}
};
using SoundChannelPtr = std::shared_ptr<SoundChannelConfig>;

enum class ClipSetPlayType { Default = 0, OneShot = 10 };
enum class ClipSetOrderType { Start = 0, Loop = 10, Ending = 20 };
enum class ClipSelectionType { Random = 0, Sequence = 10 };

template <>
struct EnumNames<ClipSetPlayType> {
  static const std::vector<std::pair<ClipSetPlayType, const char*>>* Get() {
    static const std::vector<std::pair<ClipSetPlayType, const char*>> names = {
        {ClipSetPlayType::Default, "Default"}, {ClipSetPlayType::OneShot, "OneShot"}};
    return &names;
  }
};
template <>
struct EnumNames<ClipSetOrderType> {
  static const std::vector<std::pair<ClipSetOrderType, const char*>>* Get() {
    static const std::vector<std::pair<ClipSetOrderType, const char*>> names = {
        {ClipSetOrderType::Start, "Start"}, {ClipSetOrderType::Loop, "Loop"}, {ClipSetOrderType::Ending, "Ending"}};
    return &names;
  }
};
template <>
struct EnumNames<ClipSelectionType> {
  static const std::vector<std::pair<ClipSelectionType, const char*>>* Get() {
    static const std::vector<std::pair<ClipSelectionType, const char*>> names = {
        {ClipSelectionType::Random, "Random"}, {ClipSelectionType::Sequence, "Sequence"}};
    return &names;
  }
};

struct ClipSet {
  ClipSetPlayType PlayType = ClipSetPlayType::Default;
  ClipSetOrderType OrderType = ClipSetOrderType::Start;  // only for Default sets
  float VolumeScale = 1;
  by::ClipSelectionType ClipSelectionType = by::ClipSelectionType::Random;
  std::vector<ClipRef> Clips;  // a set without clips is skipped

  template <class D> static void Describe(D& d) {
    d("PlayType", &ClipSet::PlayType);
    d("OrderType", &ClipSet::OrderType);
    d("VolumeScale", &ClipSet::VolumeScale);
    d("ClipSelectionType", &ClipSet::ClipSelectionType);
    d("Clips", &ClipSet::Clips);
  }
};

struct SoundEventConfig;
using SoundEventPtr = std::shared_ptr<SoundEventConfig>;

struct LockRule {
  std::weak_ptr<SoundEventConfig> EventToLock;  // weak: an event may lock itself; a rule without one is skipped
  float LockTime = 0;         // real seconds

  template <class D> static void Describe(D& d) {
    d("EventToLock", &LockRule::EventToLock);
    d("LockTime", &LockRule::LockTime);
  }
};

struct SoundEventConfig : Asset {
  SoundChannelPtr SoundChannel;  // none: the sound player's default channel
  std::vector<ClipSet> ClipSets;
  std::vector<LockRule> LockRules;

  template <class D> static void Describe(D& d) {
    d("SoundChannel", &SoundEventConfig::SoundChannel);
    d("ClipSets", &SoundEventConfig::ClipSets);
    d("LockRules", &SoundEventConfig::LockRules);
  }

  // The first Default set of the order that has clips, or none.
  const ClipSet* FirstDefaultSet(ClipSetOrderType order) const;
};

}  // namespace by
