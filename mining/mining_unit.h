#pragma once
// The character's miner. It tracks the zones whose triggers the character stands in, mines the earliest
// entered one at a fixed rhythm while the character stands still, turns the character to the block, and
// may trigger the mining interstitial, whose lost seconds come back as things of the last mined kind.
#include <functional>
#include <memory>
#include <vector>

#include "core/interface_ref.h"
#include "mining/i_mining_zone.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class BackPackController;
class DropItemController;
class IMiningInterstitials;
class IMiningSounds;
class PlayerMovement;

class MiningUnit : public Behaviour {
 public:
  enum class MiningStage { None = 0, Mining = 10 };
  static constexpr float kMovingSpeed = 0.1f;
  static constexpr float kTurnRadiansPerSecond = 90;
  static constexpr int kCompensationSqrRadius = 25;

  float miningTime = 1;  // from the start of mining to the first hit, and between hits
  float miningRange = 2;  // search radius for a block field's nearest column
  int defaultMineMultiplier = 1;
  bool showAdsOnMine = false;
  bool mineWhileRun = false;
  bool showMineParticle = false;
  Ref<GameObject> particleTransform;  // where hit effects appear; the unit itself when unset

  template <class D> static void Describe(D& d) {
    d("miningTime", &MiningUnit::miningTime);
    d("miningRange", &MiningUnit::miningRange);
    d("defaultMineMultiplier", &MiningUnit::defaultMineMultiplier);
    d("showAdsOnMine", &MiningUnit::showAdsOnMine);
    d("mineWhileRun", &MiningUnit::mineWhileRun);
    d("showMineParticle", &MiningUnit::showMineParticle);
    d("particleTransform", &MiningUnit::particleTransform);
  }

  IMiningZone* CurrentMiningZone() const { return currentZone_.get(); }
  MiningStage CurrentStage() const { return stage_; }
  Event<MiningStage> OnChangeMiningStage;
  Event<IMiningZone*> OnChangeMiningZone;
  std::function<void()> OnSpawnItem;  // called after every hit

  int MineMultiplier() const { return mineMiltiplier_; }
  void SetMineMultiplier(int multiplier) { mineMiltiplier_ = multiplier; }
  void ResetMineMultiplier() { mineMiltiplier_ = defaultMineMultiplier; }
  const ThingConfigPtr& LastMiningItemConfig() const { return lastMiningItemConfig_; }
  void ClearAdsMiningItem() { lastMiningItemConfig_.reset(); }
  // The hook of the mine-chance upgrade: its current value (0 when the character does not allow it).
  void OnMineExtraChanceUpgraded(float upgradedValue) { mineExtraChance_ = upgradedValue; }
  float MineExtraChance() const { return mineExtraChance_; }

  // Zones whose trigger the unit is inside, earliest entered first.
  std::vector<IMiningZone*> ActiveMiningZones() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void TrackZones();
  void RememberKind(IMiningZone& zone);
  void UpdateStage();
  bool IsMoving() const;
  void SetStage(MiningStage stage);
  void Hit(IMiningZone& zone);
  int HitMultiplier() const;
  void PlayHitEffects(const ThingConfigPtr& kind);
  void TurnTowards(Vec3 target);

  void TryMiningInterstitial();
  void OnInterstitialTimePassed(int period);
  bool GiveThings(const ThingConfigPtr& kind, int count);
  void TakeFromZones(const ThingConfigPtr& kind, int count);

  std::vector<InterfaceRef<IMiningZone>> activeMiningZones_;
  InterfaceRef<IMiningZone> currentZone_;
  bool hasZone_ = false;
  MiningStage stage_ = MiningStage::None;
  double stageChangeTime_ = 0;
  int mineMiltiplier_ = 1;
  float mineExtraChance_ = 0;
  ThingConfigPtr lastMiningItemConfig_;

  Ref<PlayerMovement> playerMovement_;
  Ref<BackPackController> backPack_;
  Ref<DropItemController> dropItemController_;
  InterfaceRef<IMiningSounds> characterSoundsController_;
  std::weak_ptr<IMiningInterstitials> interstitialsController_;
  Subscription rewardSubscription_;
};

}  // namespace by
