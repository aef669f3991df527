#pragma once
// Scene components that only the mining tests use.
#include <memory>
#include <vector>

#include "mining/i_mining_zone.h"
#include "mining/mining_sounds.h"
#include "platform/core/behaviour.h"

namespace by::test {

// A zone that never runs out and writes down the multiplier of every hit.
class RecordingZone : public Behaviour, public IMiningZone {
 public:
  ThingConfigPtr kind;
  std::vector<int> multipliers;

  template <class D> static void Describe(D& d) { d("kind", &RecordingZone::kind); }

  bool CanMine() const override { return true; }
  GameObject& ZoneObject() const override { return gameObject(); }
  Event<IMiningZone*>& OnChange() override { return onChange_; }
  const std::vector<ThingConfigPtr>& AvailableThings() const override { return kinds_; }
  bool IsDestroyed() const override { return !IsAlive(); }
  IMiningZone* GetClosestZone(Vec3) override { return this; }
  MiningResult Mine(MiningUnit&, int multiplier, float) override {
    multipliers.push_back(multiplier);
    return {true, multiplier, transform().position(), kind};
  }
  NearestBlock GetNearest(const MiningUnit&, float) override { return {true, transform().position(), kind}; }
  int RemoveCount(const MiningUnit&, const ThingConfig*, int) override { return 0; }

 protected:
  void Awake() override {
    if (kind) kinds_ = {kind};
  }

 private:
  Event<IMiningZone*> onChange_;
  std::vector<ThingConfigPtr> kinds_;
};

// The character's sound controller as far as mining goes: what it was asked to play.
class SoundRecorder : public Behaviour, public IMiningSounds, public ISoundEventPlayer {
 public:
  std::vector<std::shared_ptr<Asset>> played;
  void PlayBrickConfig(const std::shared_ptr<Asset>& soundEvent) override { played.push_back(soundEvent); }
  void Play(const std::shared_ptr<Asset>& soundEvent) override { played.push_back(soundEvent); }
};

}  // namespace by::test
